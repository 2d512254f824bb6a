/** @file car_audio_mixer.cpp The audition's simulated gearbox and rpm, by physics step. */
#include "audio/car_audio_mixer.h"

#include <algorithm>

#include "engine/angle_math.h"
#include "engine/time.h"

namespace {
// Simulates a car's speed, gear and rpm in physics steps and passes the rpm to the sound layers.
// The playback commands set the mode and forward one call to the layers, while FixedUpdate does
// the rest in order: shift timer, gear choice, speed and rpm, then the layers. The current gear
// picks the car's gear data and, clamped here, a row of the two rpm tables, so gear 9 reads row 6
// and gear -1 reads row 0.
int Table(int gear) { return std::clamp(gear, 0, static_cast<int>(CarAudioMixer::GEAR_RPM_SOUND_MIN.size()) - 1); }
}  // namespace

float CarAudioMixer::MinRPM() const { return GEAR_RPM_SOUND_MIN[static_cast<std::size_t>(Table(currentGearIndex))]; }
float CarAudioMixer::MaxRPM() const { return GEAR_RPM_SOUND_MAX[static_cast<std::size_t>(Table(currentGearIndex))]; }

// Takes the command as a member pointer so the playback commands share one null check; without an
// asset they still change the mode.
void CarAudioMixer::EachLayer(void (CarEngineSound::*command)()) {
    if (!asset) return;
    for (CarEngineSound& sound : asset->sounds) (sound.*command)();
}

void CarAudioMixer::Play() {
    playbackMode = PlaybackMode::Playing;
    EachLayer(&CarEngineSound::Play);
}

void CarAudioMixer::Pause() {
    playbackMode = PlaybackMode::Paused;
    EachLayer(&CarEngineSound::Pause);
}

void CarAudioMixer::Resume() {
    playbackMode = PlaybackMode::Playing;
    EachLayer(&CarEngineSound::UnPause);
}

void CarAudioMixer::Stop() {
    playbackMode = PlaybackMode::Stopped;
    // RPM and the gear keep their values here. The gearbox runs in any mode, so it then steps down
    // while the gear's MinSpeed is above zero.
    speed = 0;
    EachLayer(&CarEngineSound::Stop);
}

void CarAudioMixer::RecalculateCoefs() {
    if (carData && carParams) carParams->Recalculate(powerCoef, 1, 1, gearboxTimeCoef, weightCoef);
}

void CarAudioMixer::Start() {
    playbackMode = PlaybackMode::Stopped;
    playbackSideType = PlaybackSideType::Stand;
    if (asset) asset->Init(gameObject(), false);
}

void CarAudioMixer::Shift(int gear) {
    if (!carParams || gear < 0 || gear >= carParams->transmission.NumOfGears() || gearChangeTimeout > 0) return;
    // Only an upshift arms the timer; a downshift takes effect at once.
    if (gear > currentGearIndex) gearChangeTimeout = carParams->gearboxTime;
    currentGearIndex = gear;
}

void CarAudioMixer::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    if (gearChangeTimeout > 0) gearChangeTimeout -= step;
    if (carParams && !(gearChangeTimeout > 0)) {
        const auto& gears = carParams->transmission.gears;
        const int last = static_cast<int>(gears.size()) - 1;
        // At most one gear changes per step. Both comparisons are strict, so a speed equal to the
        // gear's MinSpeed stays put instead of flipping between two gears.
        if (currentGearIndex < last && gears[static_cast<std::size_t>(currentGearIndex + 1)].MinSpeed < speed) {
            Shift(currentGearIndex + 1);
        } else if (currentGearIndex > 0 && currentGearIndex <= last &&
                   gears[static_cast<std::size_t>(currentGearIndex)].MinSpeed > speed) {
            Shift(currentGearIndex - 1);
        }
    }
    if (playbackMode == PlaybackMode::Playing && playbackSideType != PlaybackSideType::Stand) {
        if (gearChangeTimeout > 0) {
            const int previous = Table(currentGearIndex - 1);
            const float share = carParams && carParams->gearboxTime > 0 ? gearChangeTimeout / carParams->gearboxTime : 0.0f;
            // The share runs from 1 to 0, so the rpm falls from the previous gear's top to the new
            // gear's bottom: from gear 0 to 1 it goes from 6500 through 5000 halfway to 3500.
            RPM = engine::Mathf::Lerp(MinRPM(), GEAR_RPM_SOUND_MAX[static_cast<std::size_t>(previous)], share);
        } else if (carParams && !carParams->transmission.gears.empty()) {
            const Gear& gear = carParams->transmission.gears[static_cast<std::size_t>(
                std::clamp(currentGearIndex, 0, carParams->transmission.NumOfGears() - 1))];
            if (playbackSideType == PlaybackSideType::Forward) speed += step * gear.MaxAcceleration * carParams->grip;
            if (playbackSideType == PlaybackSideType::Backward) speed -= step * carParams->maxBraking;
            speed = std::clamp(speed, 0.0f, carParams->transmission.MaxSpeed());
            const float span = gear.MaxSpeed - gear.MinSpeed;
            const float t = span != 0 ? engine::Mathf::Clamp01((speed - gear.MinSpeed) / span) : 0.0f;
            if (playbackSideType == PlaybackSideType::Forward) RPM = engine::Mathf::Lerp(MinRPM(), MaxRPM(), t);
            else RPM = engine::Mathf::Lerp(RPM, MinRPM(), step * 2.5f);
        }
    }
    if (asset) asset->Recalculate(RPM);
}

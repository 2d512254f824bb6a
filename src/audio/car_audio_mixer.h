/** @file car_audio_mixer.h A stand-alone engine sound audition: a simulated car's speed, gear and rpm fed to a sound set. */
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "audio/car_engine_sound.h"
#include "car/drive/car_params.h"
#include "engine/component.h"

namespace DataModel {
struct CarData;
}
struct CarConfig;

enum class PlaybackMode { Playing = 0, Paused = 1, Stopped = 2 };
enum class PlaybackSideType { Forward = 0, Stand = 1, Backward = 2 };

/// Each physics step: the shift timer, the automatic gearbox, the rpm (while playing and not
/// standing) and the sound set at that rpm. No game code uses it; an audition scene's buttons
/// call its commands.
class CarAudioMixer : public engine::Component {
public:
    static constexpr std::array<float, 7> GEAR_RPM_SOUND_MIN{2000, 3500, 5000, 5500, 6000, 6500, 7000};
    static constexpr std::array<float, 7> GEAR_RPM_SOUND_MAX{6500, 7000, 7500, 8000, 8000, 8000, 8000};

    std::shared_ptr<CarEngineSoundsAsset> asset;
    int currentCarIndex = 0;
    float powerCoef = 1, gearboxTimeCoef = 1, weightCoef = 1;
    float RPM = 1500;
    /// Never set by the game: `RecalculateCoefs` acts only where a set-up provides them.
    const DataModel::CarData* carData = nullptr;
    const CarConfig* carConfig = nullptr;
    std::optional<CarParams> carParams;
    float speed = 0;
    int currentGearIndex = 0;
    float gearChangeTimeout = 0;
    PlaybackMode playbackMode = PlaybackMode::Stopped;
    PlaybackSideType playbackSideType = PlaybackSideType::Stand;

    float MinRPM() const;
    float MaxRPM() const;

    void Play();
    void Pause();
    void Resume();
    void Stop();
    void ToForward() { playbackSideType = PlaybackSideType::Forward; }
    void ToStand() { playbackSideType = PlaybackSideType::Stand; }
    void ToBackward() { playbackSideType = PlaybackSideType::Backward; }
    void RecalculateCoefs();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Shift(int gear);
    void EachLayer(void (CarEngineSound::*command)());
};

/** @file race_start_lights_controller.cpp The countdown of the start lights and their fades. */
#include "race/screens/cutscenes/race_start_lights_controller.h"

#include <algorithm>

#include "core/resources_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "state/game_settings.h"
#include "state/global_data.h"

// Steps the start lights through red to green by comparing the time since `StartCountdown` with
// thresholds built from two random times. `Awake` draws those times, loads the sounds and sprites
// and sizes `states_` to `lights`, so the list must be filled before it runs and not grow
// afterwards. Until the countdown is armed, `Update` returns at once. Changes of a light go
// through `Show`, which keeps its state, its image and the text row in step.
void RaceStartLightsController::Awake() {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.mute = GlobalData::GameSettings && GlobalData::GameSettings->MuteSounds;
    source.playOnAwake = false;
    source.loop = false;
    audioSource = source.GetHandle<engine::AudioSource>();

    wait = ResourcesManager::Load<engine::AudioClip>(std::string("Sounds/") + kWaitClip);
    start = ResourcesManager::Load<engine::AudioClip>(std::string("Sounds/") + kStartClip);
    Gray = ResourcesManager::Load<engine::Sprite>(std::string("Sprites/") + kOffSprite);
    Green = ResourcesManager::Load<engine::Sprite>(std::string("Sprites/") + kGreenSprite);
    Red = ResourcesManager::Load<engine::Sprite>(std::string("Sprites/") + kRedSprite);

    if (auto* sign = FalseStart.Get()) sign->alpha = 0;
    SetAlpha(0);
    delay = engine::Random::Range(0.0f, 0.51f) + 0.5f;
    endDelay = engine::Random::Range(0.0f, 1.0f);
    states_.assign(lights.size(), LightState::Off);
    for (int i = 0; i < static_cast<int>(lights.size()); ++i) Show(i, LightState::Off, 1);
    StartRoutine(AnimateShowLights());
}

// The random times drawn in `Awake` are kept, so a second countdown on the same widget runs at the
// same pace.
void RaceStartLightsController::StartCountdown() {
    elapsedTime = 0;
    currentLightIndex = 0;
    isCountdown = true;
}

// Tokens count up from 1, so a caller can keep 0 for "not subscribed".
int RaceStartLightsController::AddAllGreen(std::function<void()> handler) {
    allGreenEvent_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void RaceStartLightsController::RemoveAllGreen(int token) {
    std::erase_if(allGreenEvent_, [token](const auto& entry) { return entry.first == token; });
}

void RaceStartLightsController::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    // Both sounds share one source, so the earlier clip is cut off before the next one is set.
    source->Stop();
    source->clip = clip;
    source->Play();
}

RaceStartLightsController::LightState RaceStartLightsController::StateOf(int light) const {
    return light >= 0 && light < static_cast<int>(states_.size()) ? states_[static_cast<std::size_t>(light)] : LightState::Off;
}

void RaceStartLightsController::Update() {
    if (!isCountdown) return;
    const int n = static_cast<int>(lights.size());
    elapsedTime += engine::Time::DeltaTime();
    // Negative during the first `startDelay` seconds, which holds back even light 0, whose
    // threshold is 0.
    const float t = elapsedTime - startDelay;
    if (currentLightIndex <= n) {
        // With four lights, `delay` 0.6 and `endDelay` 0.4, the reds come just after `t` passes 0,
        // 0.6, 1.2 and 1.8, and green after 0.6 × 4 + 0.4 = 2.8. One call makes at most one step,
        // so after a long frame the lights catch up one per frame.
        if (currentLightIndex < n && t > delay * static_cast<float>(currentLightIndex)) {
            Play(wait);
            Show(currentLightIndex, LightState::Red, 1.05f);
            ++currentLightIndex;
        } else if (t > delay * static_cast<float>(currentLightIndex) + endDelay) {
            Play(start);
            for (int i = 0; i < n; ++i) Show(i, LightState::Green, 1.1f);
            ++currentLightIndex;
            if (currentLightIndex > n) {
                // Handlers may remove themselves (their dialog closes).
                const auto handlers = allGreenEvent_;
                // The loop runs over a copy, so a handler that another one removes meanwhile is
                // still called this time.
                for (const auto& [token, handler] : handlers)
                    if (handler) handler();
            }
        }
    }
    // The index now stands at `n` + 1, so this threshold lies one `delay` after green: 0.6 × 5 +
    // 0.4 = 3.4 in the example above. Clearing `isCountdown` lets the fade start only once.
    if (currentLightIndex > n && t > delay * static_cast<float>(currentLightIndex) + endDelay) {
        isCountdown = false;
        StartRoutine(AnimateHideLights());
    }
}

engine::Routine RaceStartLightsController::AnimateShowLights() {
    for (float time = 0; time < animationTime; time += engine::Time::DeltaTime()) {
        SetAlpha(alphaAnimation.Evaluate(std::clamp(time / animationTime, 0.0f, 1.0f)));
        co_yield nullptr;
    }
    // The loop ends without drawing its last point, so the final value is set outright.
    SetAlpha(1);
}

engine::Routine RaceStartLightsController::AnimateHideLights() {
    for (float time = 0; time < animationTime; time += engine::Time::DeltaTime()) {
        // Reads the same curve backwards: 0.025 seconds into an `animationTime` of 0.1 it is
        // evaluated at 0.75.
        SetAlpha(alphaAnimation.Evaluate(1 - std::clamp(time / animationTime, 0.0f, 1.0f)));
        co_yield nullptr;
    }
    SetAlpha(0);
}

void RaceStartLightsController::Show(int light, LightState state, float scale) {
    if (light < 0 || light >= static_cast<int>(lights.size())) return;
    // The state is stored even when the image is gone, so `StateOf` and the text row do not depend
    // on the picture.
    states_[static_cast<std::size_t>(light)] = state;
    if (auto* image = lights[static_cast<std::size_t>(light)].Get()) {
        image->sprite = state == LightState::Red ? Red : state == LightState::Green ? Green : Gray;
        image->gameObject().transform().localScale = {scale, scale, scale};
    }
    Relabel();
}

void RaceStartLightsController::SetAlpha(float alpha) {
    if (auto* group = alphaLights.Get()) group->alpha = alpha;
}

void RaceStartLightsController::Relabel() {
    engine::ui::Text* label = lightsLabel.Get();
    if (!label) return;
    // `all_of` is true for an empty range, so without the first test a row with no lights would
    // read "GO".
    if (!states_.empty() && std::all_of(states_.begin(), states_.end(), [](LightState s) { return s == LightState::Green; })) {
        label->text = "GO";
        return;
    }
    std::string text;
    // Two reds out of four give "R R . .". A green light is written as "." while others are not
    // green yet.
    for (LightState s : states_) {
        if (!text.empty()) text += ' ';
        text += s == LightState::Red ? "R" : ".";
    }
    label->text = text;
}

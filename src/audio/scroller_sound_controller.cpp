/** @file scroller_sound_controller.cpp The scroll sound's start, volume and stop. */
#include "audio/scroller_sound_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"

// Turns a scroll view's change events into one sound that lasts while the content moves. Awake
// finds the view and its content, OnEnable subscribes, OnScroll records each change and starts the
// sound, and LateUpdate sets its volume or ends it. The two meet in isMoving, which OnScroll sets
// and LateUpdate clears every frame.
std::string ScrollerSoundController::GetSoundID(ScrollerSoundType type) {
    return type == ScrollerSoundType::COMMON || type == ScrollerSoundType::SPECIAL ? "UI/1345" : "";
}

void ScrollerSoundController::Awake() {
    auto* view = gameObject().GetComponent<engine::ui::ScrollRect>();
    if (!view) return;
    scroller = view->GetHandle<engine::ui::ScrollRect>();
    if (engine::GameObject* viewport = view->viewport.Get()) {
        const auto children = viewport->children();
        // The viewport's first child is taken as the content; without one, ContentPosition stays
        // at zero and no move passes the default threshold.
        if (!children.empty()) content = children.front()->GetHandle();
    }
}

void ScrollerSoundController::OnEnable() {
    engine::ui::ScrollRect* view = scroller.Get();
    // A listener id of 0 means not subscribed, which prevents a second subscription.
    if (!view || listener_) return;
    const auto self = GetHandle<ScrollerSoundController>();
    // Captures a handle rather than this, so an event that outlives the component does nothing.
    listener_ = view->onValueChanged.AddListener([self](engine::ui::Vector2 value) {
        if (auto* sound = self.Get()) sound->OnScroll(value);
    });
}

void ScrollerSoundController::OnDisable() {
    if (engine::ui::ScrollRect* view = scroller.Get(); view && listener_) view->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
    StopSound();
}

void ScrollerSoundController::OnDestroy() { StopSound(); }

void ScrollerSoundController::StopSound() {
    if (engine::AudioSource* playing = source_.Get()) {
        playing->Stop();
        engine::Engine::Current().Destroy(*playing);
    }
    source_.Reset();
}

engine::ui::Vector2 ScrollerSoundController::ContentPosition() const {
    const engine::GameObject* moved = content.Get();
    const auto* rect = moved ? moved->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition() : engine::ui::Vector2{};
}

void ScrollerSoundController::OnScroll(engine::ui::Vector2 value) {
    // The stored values advance before the threshold test, so each event is measured against the
    // one before it, not against the start of the drag.
    oldPosition = newPosition;
    oldValue = newValue;
    newPosition = ContentPosition();
    newValue = value;
    if (std::abs(newPosition.x - oldPosition.x) <= ignoreDeltaMoving &&
        std::abs(newPosition.y - oldPosition.y) <= ignoreDeltaMoving)
        return;
    isMoving = true;
    engine::AudioSource* playing = source_.Get();
    if (sound == ScrollerSoundType::NONE || (playing && playing->isPlaying())) return;
    if (!AudioController::IsInstantiated()) return;
    engine::AudioSource* started = AudioController::Instance()->StartPlay(true, GetSoundID(sound), false, maxVolume);
    source_ = started ? started->GetHandle<engine::AudioSource>() : engine::Handle<engine::AudioSource>();
}

void ScrollerSoundController::LateUpdate() {
    if (isMoving) {
        if (engine::AudioSource* playing = source_.Get()) {
            // With maxVolume 0.5, a change of 0.125 gives t 0.5 and volume 0.3; changes of 0.25 or
            // more give 0.5.
            const float d = std::max(std::abs(newValue.x - oldValue.x), std::abs(newValue.y - oldValue.y));
            const float t = std::clamp(d / 0.25f, 0.0f, 1.0f);
            playing->volume = 0.1f + (maxVolume - 0.1f) * t;
            playing->pitch = 1;
        }
    } else {
        StopSound();
    }
    isMoving = false;
}

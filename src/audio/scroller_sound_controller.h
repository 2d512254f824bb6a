/** @file scroller_sound_controller.h The sound of a scroll view while its content moves. */
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"

namespace engine::ui {
class ScrollRect;
}

enum class ScrollerSoundType { NONE = 0, COMMON = 1, SPECIAL = 2 };

/// A move of the content by more than `ignoreDeltaMoving` starts "UI/1345" (one at a time); its
/// volume follows the size of the last change, louder the faster, and it stops in the first
/// frame without a change.
class ScrollerSoundController : public engine::Component {
public:
    ScrollerSoundType sound = ScrollerSoundType::COMMON;
    float ignoreDeltaMoving = 1;
    float maxVolume = 0.5f;
    engine::ui::Vector2 pitch{1, 1};  ///< kept, not read
    bool isMoving = false;
    engine::ui::Vector2 oldPosition, newPosition;
    engine::ui::Vector2 oldValue, newValue;

    static std::string GetSoundID(ScrollerSoundType type);
    /// The scroll view's value changed to the normalised position.
    void OnScroll(engine::ui::Vector2 value);
    engine::AudioSource* source() const { return source_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void StopSound();
    engine::ui::Vector2 ContentPosition() const;

    engine::Handle<engine::ui::ScrollRect> scroller;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::AudioSource> source_;
    std::uint64_t listener_ = 0;
};

/** @file swipe_sound_controller.h The sound of a swipe over a screen. */
#pragma once

#include "engine/component.h"
#include "engine/finger_swipe.h"

enum class SwipeType { Horizontal = 0, Vertical = 1, Both = 2 };

/// "UI/1345" for a swipe in the configured direction; none while a dialog lies over the screen
/// this is on, nor for a swipe that started over the interface unless `canStartOverGUI`.
class SwipeSoundController : public engine::Component {
public:
    SwipeType type = SwipeType::Both;
    float volume = 1;
    bool canStartOverGUI = true;

    void OnSwipe(const engine::SwipeFinger& finger);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool DialogOver() const;
    int token_ = 0;
};

/** @file camera_control.h A key-or-mouse binding of one camera control. */
#pragma once

#include <optional>

#include "engine/input.h"

/// What a follow camera's control moves, and by which mouse axis.
struct CameraControl {
    enum class TargetEnum { Height = 0, Distance = 1, PanX = 2, PanY = 3, Pivot = 4 };
    enum class MouseCodeEnum { None = 0, ScrollWheel = 1, X = 2, Y = 3 };

    CameraControl() = default;
    CameraControl(TargetEnum target, engine::KeyCode keyCode, float stepSize)
        : target(target), stepSize(stepSize), keyCode(keyCode) {}
    CameraControl(TargetEnum target, MouseCodeEnum mouseCode, float stepSize)
        : target(target), stepSize(stepSize), mouseCode(mouseCode) {}
    CameraControl(TargetEnum target, engine::KeyCode keyCode, MouseCodeEnum mouseCode, float stepSize)
        : target(target), stepSize(stepSize), mouseCode(mouseCode), keyCode(keyCode) {}

    TargetEnum target = TargetEnum::Distance;
    float stepSize = 1;
    MouseCodeEnum mouseCode = MouseCodeEnum::None;
    std::optional<engine::KeyCode> keyCode;

    bool IsPressed() const { return keyCode && engine::Input::GetKey(*keyCode); }
    /// The mouse axis's step in a frame it moved, else the key's, else 0.
    float Value() const;
};

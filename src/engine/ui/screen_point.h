/** @file screen_point.h Where a point of a control's canvas lies on the device's screen. */
#pragma once

#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// The canvas point in screen pixels: the canvas (the object's nearest, else one of the default
/// size) is stretched over the whole screen.
Vector2 CanvasToScreen(const GameObject& object, Vector2 canvasPoint);
/// The centre of the object's rectangle in screen pixels.
Vector2 ScreenCentre(const GameObject& object);

}  // namespace engine::ui

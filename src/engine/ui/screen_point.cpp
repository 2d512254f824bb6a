/** @file screen_point.cpp Canvas points on the screen. */
#include "engine/ui/screen_point.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Vector2 CanvasToScreen(const GameObject& object, Vector2 canvasPoint) {
    Vector2 size = Canvas::kDefaultSize;
    if (const auto* canvas = object.GetComponentInParent<Canvas>()) size = canvas->size;
    if (size.x <= 0 || size.y <= 0 || !Engine::Exists()) return canvasPoint;
    const Device& device = Engine::Current().device();
    return {canvasPoint.x * static_cast<float>(device.screenWidth) / size.x,
            canvasPoint.y * static_cast<float>(device.screenHeight) / size.y};
}

Vector2 ScreenCentre(const GameObject& object) { return CanvasToScreen(object, RectOf(object).center()); }

}  // namespace engine::ui

/** @file jammer_target_marker_controller.h The jammer's target marker: following the player's car
 * across the screen. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "engine/vector3.h"
#include "engine/viewport_projection.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace engine

/// Slides sideways, damped, to stay under the player's car as the main camera sees it; its
/// height stays where the template put it.
class JammerTargetMarkerController : public engine::Component {
public:
    engine::Handle<engine::ui::RectTransform> target;
    engine::Handle<engine::ui::RectTransform> canvasRect;
    float dumpening = 10;
    engine::Handle<engine::Camera> targetCamera;

    /// The anchored position after one frame of `seconds`, from `current`, toward the car at
    /// `carPosition` on a canvas of that size.
    engine::ui::Vector2 Step(engine::ui::Vector2 current, const engine::Vector3& carPosition,
                             const engine::ViewportProjection::View& camera,
                             engine::ui::Vector2 canvasSize, float seconds) const;
    /// The main camera's pose and lens; the default view without one.
    static engine::ViewportProjection::View ViewOf(const engine::Camera* camera);

protected:
    void Awake() override;
    void Update() override;
};

/** @file jammer_marker_controller.h The jammer's aiming reticle: shrinking onto its centre as the
 * charge rises. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"

class CarInput;
namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

/// Large and wandering at charge 0, the starting size on its starting place at charge 1; the
/// player's steering pushes it sideways, a slow circle makes it wobble.
class JammerMarkerController : public engine::Component {
public:
    float maxRectangleSize = 200;
    float inputXOffsetSpeed = 100;  ///< units a second
    float aimSpeed = 150;           ///< degrees a second
    float maxOffsetDelta = 30;
    engine::Handle<engine::ui::RectTransform> target;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<CarInput> inputComp;
    float aimOffsetAngle = 0;
    float inputXOffset = 0;
    engine::ui::Vector2 originalSize;
    engine::ui::Vector2 originalPosition;

    /// One frame of `seconds` at the charge, steering -1 left, 1 right, 0 none; the group's
    /// alpha decides whether the reticle settles by the charge. Gives the size and the anchored
    /// position.
    struct Pose {
        engine::ui::Vector2 size;
        engine::ui::Vector2 position;
    };
    Pose Step(float charge, int steering, float alpha, float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    bool fetchedInput_ = false;
};

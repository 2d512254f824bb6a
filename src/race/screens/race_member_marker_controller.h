/** @file race_member_marker_controller.h The marker over a rival's car: name, place and gap. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "engine/vector3.h"
#include "engine/viewport_projection.h"

class CarControl;
class RaceMember;

namespace engine {
class GameObject;
class Camera;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace engine

/// Follows one rival each physics step: shown while the rival is ahead or close behind, smaller
/// the further ahead, pinned to the canvas's edges.
class RaceMemberMarkerController : public engine::Component {
public:
    static constexpr float kShownBehind = 0.3f;
    static constexpr float kRaise = 1.82f;

    /// What the marker shows for one step.
    struct Layout {
        bool shown = false;
        bool writesTexts = false;  ///< false in a drift race: the texts keep what they held
        std::string text;          ///< the gap in whole metres and "m"; empty while ahead
        int place = 0;
        float scale = 1;
        engine::ui::Vector2 anchoredPosition;
    };
    /// gap = the rival's progress minus the compared car's; `carsAhead` counts the race cars
    /// further along than the rival.
    static Layout Compute(float gap, bool drift, int carsAhead, float centreLength, const engine::Vector3& sourcePosition,
                          const engine::ViewportProjection::View& camera, engine::ui::Vector2 canvasSize);

    engine::Handle<engine::ui::Text> Nickname;
    engine::Handle<engine::ui::Text> Text;
    engine::Handle<engine::ui::Image> Image;
    engine::Handle<engine::GameObject> group;
    engine::Handle<engine::ui::Text> place;
    engine::Handle<CarControl> toCompare;
    engine::Handle<engine::Camera> mCamera;
    engine::Handle<CarControl> Source;

    /// The rival's control, the player's, and the rival's member record (its nickname).
    void Initialize(CarControl& source, CarControl& compared, const RaceMember& member);

protected:
    void FixedUpdate() override;
};

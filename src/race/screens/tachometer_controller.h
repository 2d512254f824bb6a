/** @file tachometer_controller.h The race HUD's rev counter: needle, gear and km/h from speed and gear. */
#pragma once

#include <vector>

#include "core/utils/value_bounds.h"
#include "engine/component.h"
#include "engine/handle.h"

class CarControl;
struct Gear;

namespace engine {
class GameObject;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace engine

/// The cars have no engine speed: the needle sweeps its gear's angle range as the speed crosses
/// the gear's speed range, rising at the pace the gear's acceleration would take it to the top,
/// falling within the gear change, and quivering ±2° at the top. Does nothing until `player`.
class TachometerController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> currentGearText;
    engine::Handle<engine::ui::Text> currentSpeedText;
    engine::Handle<engine::GameObject> tachometerArrow;
    /// The needle within its gear's range as a filled bar, for a screen that draws no dial.
    engine::Handle<engine::ui::Image> revsBar;
    engine::Handle<CarControl> player;
    std::vector<ValueBounds<float>> rpmAngles{{80, 250, 0},  {140, 250, 0}, {155, 250, 0}, {170, 250, 0},
                                              {180, 250, 0}, {190, 250, 0}, {200, 250, 0}};

    float minSpeedFuture = 0;
    float minSpeedCurrent = 0;
    float rpmArrowAngleAnimated = 0;
    float rpmDragArrowAngleAnimatedTime = 0;

    /// One frame of the needle for the control's state (the frame's work, callable by a test).
    void Step(const CarControl& control, float dt);
    /// The range of the gear index; a gear past the table reads the last entry (logged once).
    const ValueBounds<float>& RangeOf(int gearIndex);
    /// Speed in m/s as whole km/h, halves to the even neighbour.
    static int KilometresPerHour(float metresPerSecond);

protected:
    void Awake() override;
    void Update() override;

private:
    bool loggedShortTable_ = false;
};

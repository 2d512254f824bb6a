/** @file road_strip_view.h The road strip of the running race, written into a label each frame. */
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/vector3.h"
#include "race/screens/road_strip.h"

namespace engine::ui {
class Text;
}
namespace Trajectories {
class Trajectory;
}

/// Reads the race cars, the traffic, the obstacles, the prizes, the nitro lanes and the finish
/// around the player.
class RoadStripView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> label;
    /// The minimap's line, written while the label shows (the minimap is up only during `Go`).
    engine::Handle<engine::ui::Text> mapLabel;

    /// The lane whose line passes nearest to the point at that normalised time; -1 without lanes.
    static int LaneOf(const engine::Vector3& at,
                      const std::vector<std::shared_ptr<const Trajectories::Trajectory>>& lanes, float time);

protected:
    void Update() override;

private:
    /// Where a standing object lies on the road: found once, since prizes and standing obstacles
    /// never move.
    struct Placed {
        int lane = -1;
        float time = 0;  ///< on the centre line
    };
    std::unordered_map<const void*, Placed> placed_;
    const void* placedOn_ = nullptr;  ///< the centre line `placed_` was measured on
};

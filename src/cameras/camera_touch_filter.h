/** @file camera_touch_filter.h Which touch may turn a menu camera, with the interface in front of it. */
#pragma once

#include <optional>
#include <set>

#include "engine/input.h"

/// A finger that came down on the interface turns nothing until it is lifted, even once it has
/// slid off the control; nor does a first touch that is over the interface now.
class CameraTouchFilter {
public:
    /// Reads this frame's touches: the first one when it may turn the camera, none otherwise.
    std::optional<engine::Touch> Update();

private:
    std::set<int> fingersSeen_;
    std::set<int> fingersOnInterface_;
};

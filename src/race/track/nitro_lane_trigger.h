/** @file nitro_lane_trigger.h One nitro pick-up of a row along a lane; it never hides. */
#pragma once

#include "engine/component.h"
#include "race/nitro_lane.h"

class NitroLaneTrigger : public engine::Component {
public:
    NitroLane nitroLane;
};

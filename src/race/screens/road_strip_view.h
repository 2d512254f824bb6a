/** @file road_strip_view.h The road strip of the running race, written into a label each frame. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace engine::ui {
class Text;
}

/// Reads the race cars, the traffic, the nitro lanes and the finish around the player.
class RoadStripView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> label;

protected:
    void Update() override;
};

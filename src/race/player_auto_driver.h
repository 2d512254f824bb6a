/** @file player_auto_driver.h The automatic driver at the wheel of the player's car, for races run without a player. */
#pragma once

#include "car/drive/automatic_driver_module.h"
#include "engine/component.h"

class PlayerCarControl;

/// On the player's car: each frame the automatic driver decides from what the car sees (its
/// nitro tank, a slower race car ahead in its lane, free neighbour lanes) and its choice goes
/// into the car's input, which the control reads at the next physics step. Where the driver
/// shifts by hand it shifts up at the top of each gear.
class PlayerAutoDriver : public engine::Component {
public:
    PlayerCarControl* control = nullptr;
    AutomaticDriverModule driver;

protected:
    void Update() override;
};

/** @file bot_car_control.h A bot's race car control: the automatic driver or a replay drives. */
#pragma once

#include <string>
#include <vector>

#include "car/drive/automatic_driver_module.h"
#include "car/drive/car_control.h"

class CarInput;

/// Starts `startDelay` seconds after the race's `Go`. With `input` set, its replay drives (the
/// input never takes the player's controls); without, the automatic driver, which sees the other
/// race cars: a slower one ahead in its lane, and whether the neighbour lanes are free. Passing
/// each of its `checkpoints` it has the race lay a dynamic checkpoint; a "Nicht" zone of its id
/// (outside drag races) gives it new driving values.
class BotCarControl : public CarControl {
public:
    BotCarControl() { followsTrajectory = true; }

    float startDelay = 0;  ///< seconds
    std::string id;
    std::vector<float> checkpoints;  ///< trajectory times
    CarInput* input = nullptr;
    AutomaticDriverModule driver;

    void InitModifiers() override;
    void ResetParams() override;
    void StartRace() override;
    /// Checkpoints already dropped.
    std::size_t checkpointsDropped() const { return nextCheckpoint_; }

protected:
    void FixedUpdate() override;
    void OnZone(engine::GameObject& zone, bool entered) override;

private:

    void DropCheckpoints();

    float delayLeft_ = 0;
    bool waiting_ = false;
    std::size_t nextCheckpoint_ = 0;
};

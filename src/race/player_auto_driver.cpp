/** @file player_auto_driver.cpp What the automatic driver sees from the player's car. */
#include "race/player_auto_driver.h"

#include <cmath>

#include "car/drive/bot_car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/player_car_control.h"
#include "car/track/trajectory.h"

namespace {
// Each frame translates the state of the player's car and its rivals into the driver module's
// inputs, runs the module, and copies its steering and nitro choice into the car's input. The
// inputs must be filled before the module updates. Gear shifts bypass the module and go straight
// to the control.
constexpr float kShiftAt = 0.98f;  // of the gear's top speed
}  // namespace

void PlayerAutoDriver::Update() {
    if (!control || !control->input || !control->IsRunning()) return;
    const auto* nitro = control->GetCarModifier<NitroCarModifier>();
    driver.tankFull = nitro && nitro->Percents() >= 1;
    driver.nitroBurning = control->nitroBurning;
    driver.canChangeLane = control->isCanDriveLeftRight;
    driver.slowerCarAhead = false;
    // A negative lane index leaves both sides closed. With three lanes, index 0 closes the left
    // and index 2 the right.
    driver.leftLaneFree = driver.rightLaneFree = control->laneIndex >= 0;
    if (control->laneIndex <= 0) driver.leftLaneFree = false;
    if (control->laneIndex + 1 >= static_cast<int>(control->laneTrajectories.size())) driver.rightLaneFree = false;
    const float length = control->centralTrajectory ? control->centralTrajectory->Distance : 0;
    if (length > 0) {
        for (const CarControl* other : CarControl::RaceCars()) {
            if (other == control || other->centralTrajectory != control->centralTrajectory) continue;
            // Progress is a fraction of the central trajectory, so 0.52 against 0.50 on a length
            // of 1000 is a gap of 20, positive when the other car is ahead.
            const float gap = (other->trackProgressTime - control->trackProgressTime) * length;
            const int lanes = other->laneIndex - control->laneIndex;
            if (lanes == 0 && gap > 0 && gap < BotCarControl::kLookAhead && other->speed < control->speed)
                driver.slowerCarAhead = true;
            // The absolute gap makes a car just behind block the neighbour lane as well as one
            // just ahead.
            if (std::abs(gap) < BotCarControl::kLaneBlock) {
                if (lanes == -1) driver.leftLaneFree = false;
                if (lanes == 1) driver.rightLaneFree = false;
            }
        }
    }
    // Shifting by hand (a drag race): up at the top of each gear; the car ignores a gear past its last.
    if (control->isManualTransmissionControl && control->gearChangeTimeout <= 0 &&
        control->speed >= control->CurrentGear().MaxSpeed * kShiftAt)
        control->ApplyTransmission(control->currentGearIndex + 1);
    driver.Update();
    control->input->steering = driver.steering;
    // Nitro is only ever switched on here, so a request already in the input survives. Clearing
    // the driver's flag afterwards keeps one decision from being sent again next frame.
    if (driver.isNitro) control->input->isNitro = true;
    driver.isNitro = false;
}

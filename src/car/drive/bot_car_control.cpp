/** @file bot_car_control.cpp The bot's start delay and what its driver sees. */
#include "car/drive/bot_car_control.h"

#include <cmath>

#include "car/drive/car_input.h"
#include "car/drive/nitro_car_modifier.h"
#include "engine/time.h"
#include "race/track/trajectory.h"

void BotCarControl::InitModifiers() {
    carModifiers.clear();
    carModifiers.push_back(
        std::make_unique<NitroCarModifier>(carParams().nitroMaxTime, carParams().nitroRestoreSpeed, carEvents));
}

void BotCarControl::ResetParams() {
    CarControl::ResetParams();
    if (auto* nitro = GetCarModifier<NitroCarModifier>()) nitro->ResetParams();
    waiting_ = false;
    delayLeft_ = 0;
}

void BotCarControl::StartRace() {
    delayLeft_ = std::isfinite(startDelay) ? startDelay : 0;
    waiting_ = delayLeft_ > 0;
    if (!waiting_) isStarted = true;
}

void BotCarControl::FixedUpdate() {
    if (!isCalcPhysics) return;
    const float seconds = engine::Time::FixedDeltaTime();
    if (waiting_) {
        delayLeft_ -= seconds;
        if (delayLeft_ <= 0) {
            waiting_ = false;
            isStarted = true;
        }
    }
    bool wantsNitro = false;
    if (input) {
        input->progress = trackProgressTime;
        input->UpdateInput();
        steering = input->steering;
        wantsNitro = input->isNitro;
        input->isNitro = false;
    } else {
        LookAround();
        driver.Update();
        steering = driver.steering;
        wantsNitro = driver.isNitro;
        driver.isNitro = false;
    }
    StepNitro(wantsNitro, seconds);
    StepDrive(seconds);
    StepTrack(seconds);
}

void BotCarControl::LookAround() {
    const auto* nitro = GetCarModifier<NitroCarModifier>();
    driver.tankFull = nitro && nitro->Percents() >= 1;
    driver.nitroBurning = nitroBurning;
    driver.canChangeLane = isCanDriveLeftRight;
    driver.slowerCarAhead = false;
    const int lanes = static_cast<int>(laneTrajectories.size());
    bool left = laneIndex > 0, right = laneIndex < lanes - 1;
    const float metres = centralTrajectory ? centralTrajectory->Distance : 0;
    for (const CarControl* other : RaceCars()) {
        if (other == this || other->centralTrajectory != centralTrajectory) continue;
        const float gap = (other->trackProgressTime - trackProgressTime) * metres;
        if (other->laneIndex == laneIndex && gap > 0 && gap < kLookAhead && other->speed < speed)
            driver.slowerCarAhead = true;
        if (gap > -kLaneBlock && gap < kLaneBlock) {
            if (other->laneIndex == laneIndex - 1) left = false;
            if (other->laneIndex == laneIndex + 1) right = false;
        }
    }
    driver.leftLaneFree = left;
    driver.rightLaneFree = right;
}

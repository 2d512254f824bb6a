/** @file player_car_control.cpp The player's input applied each physics step. */
#include "car/drive/player_car_control.h"

#include "car/drive/car_input.h"
#include "car/drive/nitro_car_modifier.h"
#include "engine/time.h"

void PlayerCarControl::InitModifiers() {
    carModifiers.clear();
    carModifiers.push_back(
        std::make_unique<NitroCarModifier>(carParams().nitroMaxTime, carParams().nitroRestoreSpeed, carEvents));
}

void PlayerCarControl::ResetParams() {
    CarControl::ResetParams();
    if (auto* nitro = GetCarModifier<NitroCarModifier>()) nitro->ResetParams();
    totalNitroSeconds = totalNitroLenght = totalMeters = 0;
    jumpCount = 0;
}

void PlayerCarControl::FixedUpdate() {
    if (!isCalcPhysics) return;
    const float seconds = engine::Time::FixedDeltaTime();
    bool wantsNitro = false;
    steering = 0;
    if (input) {
        input->progress = trackProgressTime;
        input->UpdateInput();
        // A start modifier drives the car while it overruns: the driver's steering waits.
        if (!isOverrunning) steering = input->steering;
        wantsNitro = input->isNitro;
        input->isNitro = false;
    }
    StepNitro(wantsNitro, seconds);
    StepDrive(seconds);
    StepTrack(seconds);
    if (IsRunning()) {
        totalMeters += speed * seconds;
        if (nitroBurning) {
            totalNitroSeconds += seconds;
            totalNitroLenght += speed * seconds;
        }
    }
}

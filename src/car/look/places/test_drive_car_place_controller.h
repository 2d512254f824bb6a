/** @file test_drive_car_place_controller.h The test drive's place: the car of the profile's current test-drive row. */
#pragma once

#include <memory>

#include "car/look/garage_car.h"
#include "core/singleton.h"

class TestDriveCarPlaceController : public Singleton<TestDriveCarPlaceController> {
public:
    static constexpr const char* kCarId = "TestDriveCar";

    std::shared_ptr<GarageCar> car;
    /// Builds the car of the row `TestDriveProgress` (all lights, idle smoke, steer 0), keeping a
    /// car of that model already shown. A progress outside the table spawns nothing (logged).
    void Spawn();
    void Clear();
};

/** @file test_drive_car_place_controller.cpp The test-drive place. */
#include "car/look/places/test_drive_car_place_controller.h"

#include "car/look/places/car_place_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Turns the profile's test-drive progress into a car: the progress picks a table row, the row
// names a model, and the model's configuration becomes the record the car is built from. Spawn can
// be called repeatedly, since it replaces the car only when the model changes. Clear removes the
// shown car and is also the step Spawn takes just before building.
void TestDriveCarPlaceController::Spawn() {
    const auto* profile = GlobalData::Profile();
    if (!GlobalData::Configurations || !profile) {
        Console::Warning("[TestDriveCarPlaceController] no configuration or profile; no test-drive car");
        return;
    }
    const int progress = profile->TestDriveProgress;
    const auto& rows = GlobalData::Configurations->TestDrive;
    if (progress < 0 || progress >= static_cast<int>(rows.size())) {
        Console::Warning("[TestDriveCarPlaceController] test-drive progress " + std::to_string(progress) + " is outside the " +
                         std::to_string(rows.size()) + " rows; no car");
        return;
    }
    const std::string& model = rows[static_cast<std::size_t>(progress)].car;
    if (car && car->carData->Model == model) return;
    const CarConfig* config = nullptr;
    // The loop runs to the end, so with duplicate ids the last one wins.
    for (const auto& c : GlobalData::Configurations->Cars)
        if (c.id == model) config = &c;
    if (!config) {
        Console::Warning("[TestDriveCarPlaceController] test-drive row " + std::to_string(progress) + " names the unknown model \"" + model + "\"");
        return;
    }
    // Cleared only once the checks above have passed, so a bad row leaves the earlier car in
    // place.
    Clear();
    auto record = ConfigurationsExtensions::ToCarData(*config);
    record->Id = kCarId;
    CarVisualSettings settings;
    settings.idleSmoke = true;
    car = CarPlaceUtils::Place(std::make_shared<GarageCar>(*record, settings), gameObject());
    car->SceneObjectName = kCarId;
    if (car->gameObject()) car->gameObject()->SetName(kCarId);
}

void TestDriveCarPlaceController::Clear() { CarPlaceUtils::Remove(car); }

/** @file series_races_car_place_controller.cpp The series menu places. */
#include "car/look/places/series_races_car_place_controller.h"

#include "car/look/places/car_place_utils.h"
#include "core/console.h"

namespace {

// Opponents stand beside the player, to the left and right and behind.
constexpr engine::Vector3 kOpponentOffsets[SeriesRacesCarPlaceController::kOpponentSlots] = {{-3, 0, -1}, {3, 0, -1}, {0, 0, -6}};

}  // namespace

// CleanPlayer runs first because the assignment below overwrites playerCar, the handle that the
// removal needs.
void SeriesRacesCarPlaceController::SpawnPlayer(const DataModel::CarData& data) {
    CleanPlayer();
    playerCar = CarPlaceUtils::Place(std::make_shared<GarageCar>(data, CarPlaceUtils::ShowSettings(0, 1024)), gameObject());
}

void SeriesRacesCarPlaceController::SpawnOpponent(int slot, const DataModel::CarData& data) {
    // Checked before the array and the offset table are indexed, both of which hold kOpponentSlots
    // entries; slot 3 leaves the cars as they are.
    if (slot < 0 || slot >= kOpponentSlots) {
        Console::Warning("[SeriesRacesCarPlaceController] no opponent slot " + std::to_string(slot));
        return;
    }
    // A reference, so the removal and the new car both act on the stored slot.
    auto& car = opponents[static_cast<std::size_t>(slot)];
    CarPlaceUtils::Remove(car);
    car = CarPlaceUtils::Place(std::make_shared<GarageCar>(data, CarPlaceUtils::ShowSettings(0, 1024)), gameObject());
    // The offset is local to the car's parent: slot 2 gives (0, 0, -6), six units behind the
    // centre. A car without a transform gets no offset.
    if (auto* t = car->transform()) t->localPosition = kOpponentOffsets[slot];
}

void SeriesRacesCarPlaceController::CleanOpponents() {
    for (auto& car : opponents) CarPlaceUtils::Remove(car);
}

void SeriesRacesCarPlaceController::CleanPlayer() { CarPlaceUtils::Remove(playerCar); }

void SeriesRacesCarPlaceController::OnDestroy() {
    CleanPlayer();
    CleanOpponents();
}

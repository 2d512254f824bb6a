/** @file series_races_car_place_controller.h The series menu place: the player's car and three opponent slots, one place per series kind. */
#pragma once

#include <array>
#include <memory>

#include "car/look/garage_car.h"
#include "engine/component.h"
#include "engine/engine.h"

class SeriesRacesCarPlaceController : public engine::Component {
public:
    static constexpr int kOpponentSlots = 3;

    std::shared_ptr<GarageCar> playerCar;
    std::array<std::shared_ptr<GarageCar>, kOpponentSlots> opponents;

    void SpawnPlayer(const DataModel::CarData& data);
    /// Puts a car on an opponent slot (0 to 2); another slot does nothing (logged).
    void SpawnOpponent(int slot, const DataModel::CarData& data);
    void CleanOpponents();
    void CleanPlayer();

protected:
    void OnDestroy() override;
};

/// The one place of its kind in the loaded scenes, or none.
template <typename T>
class SeriesPlaceOf : public SeriesRacesCarPlaceController {
public:
    static T* Instance() { return engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<T>() : nullptr; }
};

class DonutsCarPlaceController : public SeriesPlaceOf<DonutsCarPlaceController> {};
class DriftTrainsCarPlaceController : public SeriesPlaceOf<DriftTrainsCarPlaceController> {};
class TimeTrialsCarPlaceController : public SeriesPlaceOf<TimeTrialsCarPlaceController> {};
class CrowdRacesCarPlaceController : public SeriesPlaceOf<CrowdRacesCarPlaceController> {};
class DragRacersCarPlaceController : public SeriesPlaceOf<DragRacersCarPlaceController> {};

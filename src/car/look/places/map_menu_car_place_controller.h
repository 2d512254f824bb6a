/** @file map_menu_car_place_controller.h The map scene's car, driving its looping path. */
#pragma once

#include <memory>

#include "car/look/garage_car.h"
#include "core/singleton.h"
#include "engine/bezier_spline.h"

class MapMenuCarPlaceController : public Singleton<MapMenuCarPlaceController> {
public:
    static constexpr float kPathSpeed = 6.0f;  ///< metres per second

    /// The scene's loop in the place's space.
    engine::BezierSpline path{{{{-20, 0, 0}, {-20, 0, -11}, {-20, 0, 11}},
                               {{0, 0, 20}, {-11, 0, 20}, {11, 0, 20}},
                               {{20, 0, 0}, {20, 0, 11}, {20, 0, -11}},
                               {{0, 0, -20}, {11, 0, -20}, {-11, 0, -20}}},
                              true};
    float pathPosition = 0;

    /// Replaces the shown car by the record's and puts it at the start of the path.
    void SpawnCar(const DataModel::CarData& data);
    /// Starts driving the shown car along the loop.
    void PlayPath();
    void Clear();
    std::shared_ptr<GarageCar> CurrentCar() const { return car_; }

private:
    engine::Routine Drive();
    void PoseCar();

    std::shared_ptr<GarageCar> car_;
    engine::RoutineId drive_;
};

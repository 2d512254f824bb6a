/** @file claim_place_controller.h The car-claim stage: the claimed car drives from its start point to its end point. */
#pragma once

#include <memory>

#include "car/look/garage_car.h"
#include "core/singleton.h"
#include "engine/bezier_spline.h"

class ClaimPlaceController : public Singleton<ClaimPlaceController> {
public:
    static constexpr float kDriveSeconds = 3.0f;

    std::shared_ptr<GarageCar> car;
    /// The spot's curve in the place's space: its start is the start point, its end the end point.
    engine::BezierSpline curve{{{{0, 0, -6}, {0, 0, -7}, {0, 0, -4}}, {{0, 0, 0}, {0, 0, -2}, {0, 0, 1}}}, false};

    /// Builds the car at the start facing the end, and empties the garage edit and show-only places.
    void Initialize(const DataModel::CarData& data);
    /// Moves the car from the start to the end along the curve.
    engine::Routine Animation();
    /// Destroys the car and every child object of the place.
    void CleanCar();
};

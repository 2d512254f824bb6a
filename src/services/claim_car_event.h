/** @file claim_car_event.h "ClaimCar": a car was given to the player. */
#pragma once

#include <memory>
#include <string>

#include "core/event.h"
#include "profile/car_data.h"

class ClaimCarEvent : public Events::Event {
public:
    static constexpr const char* ID = "ClaimCar";
    ClaimCarEvent(std::shared_ptr<DataModel::CarData> car, std::string price)
        : Event(ID), CarData(std::move(car)), Price(std::move(price)) {}

    std::shared_ptr<DataModel::CarData> CarData;
    /// Carried for analytics only: "free", "gold", "silver" or a stored blueprint price.
    std::string Price;
};

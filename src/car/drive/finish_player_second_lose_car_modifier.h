/** @file finish_player_second_lose_car_modifier.h The run-out to a halt of a car that lost. */
#pragma once

#include "car/drive/finish_player_second_car_modifier.h"

class FinishPlayerSecondLoseCarModifier : public FinishPlayerSecondCarModifier {
public:
    explicit FinishPlayerSecondLoseCarModifier(CarControl& car) : FinishPlayerSecondCarModifier(car, false) {}
};

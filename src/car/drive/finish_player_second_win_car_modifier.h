/** @file finish_player_second_win_car_modifier.h The run-out to a halt of a car that won. */
#pragma once

#include "car/drive/finish_player_second_car_modifier.h"

class FinishPlayerSecondWinCarModifier : public FinishPlayerSecondCarModifier {
public:
    explicit FinishPlayerSecondWinCarModifier(CarControl& car) : FinishPlayerSecondCarModifier(car, true) {}
};

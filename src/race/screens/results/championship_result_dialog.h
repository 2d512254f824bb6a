/** @file championship_result_dialog.h What the post-race sequence asks of the championship's result dialog. */
#pragma once

#include <vector>

#include "race/race_data.h"

class Car;

/// The championship's result dialog, opened by name after a championship run: the race hands it
/// the run before waiting for it to close.
class IChampionshipResultDialog {
public:
    virtual ~IChampionshipResultDialog() = default;
    virtual void Initialize(bool won, const RaceData& race, const std::vector<Car*>& cars) = 0;
};

/** @file race_car_seams.cpp The start, finish and checkpoint steps the race cars will take over. */
#include "race/race_car_seams.h"

#include "car/drive/bot_car_control.h"
#include "car/drive/car_control.h"
#include "race/race_controller.h"

namespace RaceCarSeams {

// The `isStarted` check lets this be called repeatedly: a started car is passed over, and so is a
// null entry.
void StartCars(const std::vector<CarControl*>& cars) {
    for (CarControl* car : cars)
        if (car && !car->isStarted) car->StartRace();
}

void FinishCars(RaceController& race, const std::vector<CarControl*>& cars, CarControl* player) {
    for (CarControl* car : cars) {
        // The player is left to the block below, since its finish also ends the race.
        if (!car || car == player || car->isFinished || !car->isStarted || car->trajectoryTime < car->finishTime) continue;
        car->finishElapsedTime = race.TrackTime();
        car->isFinished = true;
    }
    // Runs after the loop, so a bot crossing in the same frame keeps its measured time instead of
    // the estimate `ValidateFinishTime` gives to unfinished cars.
    if (player && !player->isFinished && player->isStarted && player->trajectoryTime >= player->finishTime &&
        race.GetRacePhase() == RacePhase::Go) {
        player->finishElapsedTime = race.TrackTime();
        player->isFinished = true;
        // Reads the player's `finishElapsedTime`, so that is set first; the phase changes last,
        // when the other cars have their times too.
        race.ValidateFinishTime();
        race.SetRacePhase(RacePhase::FinishStarted);
    }
}

void DropCheckpoints(RaceController& race, const std::vector<CarControl*>& bots, const std::vector<int>& dropped) {
    for (std::size_t i = 0; i < bots.size() && i < dropped.size(); ++i) {
        auto* bot = dynamic_cast<BotCarControl*>(bots[i]);
        if (!bot) continue;
        // The count of drops is also the index of the next one: after 2 drops, `checkpoints[2]` is
        // tested. One call drops at most one checkpoint per bot, and raising the count is left to
        // the caller.
        const auto next = static_cast<std::size_t>(dropped[i]);
        if (next < bot->checkpoints.size() && bot->trajectoryTime >= bot->checkpoints[next])
            race.DropCheckpoint(*bot, bot->checkpoints[next]);
    }
}

DriftTotals PlayerDriftTotals(const CarControl&) { return {}; }

}  // namespace RaceCarSeams

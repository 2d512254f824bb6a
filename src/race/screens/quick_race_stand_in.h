/** @file quick_race_stand_in.h SEAM: the map's quick race launcher until the map hub has it. */
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"

struct RaceData;

/// SEAM: the map hub's quick race button and race settings button.
namespace QuickRaceStandIn {

/// The next quick race: the kind and difficulty of the race settings (or the round robin), the
/// active car against three of the configuration's bots, bonus prizes cleared; none, with the
/// reason, when it cannot be built.
std::shared_ptr<RaceData> MakeRace(std::string& error);
/// Opens the race screen with the race; the error dialog when there is none.
void StartRace(std::shared_ptr<RaceData> race);
void StartNextRace();
void OpenSettings();

}  // namespace QuickRaceStandIn

/// On the map stand-in: a map opened with `RetryCurrentRace` or `LoadNextRace` set clears the
/// flag and starts the last race again or the next one.
class MapRaceRequests : public engine::Component {
protected:
    void Start() override;
};

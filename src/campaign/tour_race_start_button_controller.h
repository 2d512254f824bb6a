/** @file tour_race_start_button_controller.h The start of a tour mission race for one fuel, and the restart of the last one. */
#pragma once

#include <memory>
#include <optional>

#include "config/career_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "race/race_data.h"
#include "services/log_app_basic_event.h"

class ResourcePriceContainer;

class TourRaceStartButtonController : public engine::Component {
public:
    static constexpr const char* kFuelSource = "tour";

    /// The mission to start; the tour garage hands it on.
    std::optional<TourConfig> tourConfig;
    engine::Handle<ResourcePriceContainer> racePrice;

    /// Takes one "fuel" and starts the mission race, or opens the fuel dialog and does nothing else.
    void StartTourRace();
    /// The profile's last race again, charging nothing.
    void OnRestart();

    engine::Routine StartTourRaceRoutine(TourConfig mission);
    engine::Routine RestartTourRaceRoutine();

    /// The launch report's argument parameters.
    static LogAppBasicEvent::Table LaunchParameters(const RaceData& race);

protected:
    void Start() override;
};

/** @file arena_race_start_button_controller.h The arena garage's start button: one fuel for a league race. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "profile/race_origin.h"
#include "race/complexity_type.h"

class ResourcePriceContainer;
class GarageScreenController;

/// Races the car the garage above it shows; a car the player does not own starts nothing.
class ArenaRaceStartButtonController : public engine::Component {
public:
    static constexpr const char* kFuelSource = "arena";

    engine::Handle<ResourcePriceContainer> racePrice;
    RaceOrigin settingsRaceType = RaceOrigin::CrowdRaces;
    ComplexityType settingsComplexity = ComplexityType::NORMAL;

    /// Takes one "fuel" and starts the league race, or opens the fuel alert.
    void StartArenaRace();
    void StartRace();

protected:
    void Start() override;
    void OnEnable() override;

private:
    GarageScreenController* Garage() const;
};

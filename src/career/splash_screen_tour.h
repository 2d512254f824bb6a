/** @file splash_screen_tour.h The tour's loading splash: chapter and mission, the race's title, goal and tip, and its members. */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "career/splash_screen_series_race.h"
#include "engine/handle.h"
#include "ui/splash_screen_data_controllers.h"

/// Lives with the map hub's series panels, whose member rows it shows.
class SplashScreenTourController : public SplashScreenDataController {
public:
    static constexpr const char* kTemplatePath = "Ui/SplashScreenTour";

    engine::Handle<SplashScreenCrowdRaceContainer> container;
    /// The member rows as last built, highest rating first.
    std::vector<std::shared_ptr<SplashScreenSeriesRaceItemContext>> rows;

    /// The data is the mission's race (`RaceData`, its `MetaData` the mission).
    void Initialize(const std::any& data) override;

    static void RegisterTemplate();

protected:
    std::string Title() const override { return "Tour"; }
};

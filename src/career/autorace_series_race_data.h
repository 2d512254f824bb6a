/** @file autorace_series_race_data.h What the autorace screen is opened with, and the opener's choice of series and prizes. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/career_records.h"
#include "profile/car_data.h"
#include "profile/profile_data.h"
#include "profile/race_origin.h"
#include "profile/resource_item.h"
#include "ui/screen_type.h"

struct AutoraceSeriesRaceData {
    std::shared_ptr<DataModel::CarData> playerCar;
    /// Not read by the screen.
    int times = 1;
    std::vector<DataModel::Constants::ResourceItem> prizes;
    ScreenType screenType = ScreenType::CrowdRaces;

    /// The series of the last race played (`CrowdRaces` for any other or none), the profile's own
    /// active car, and a win's prizes: racing points, league car experience and the stage prize.
    static AutoraceSeriesRaceData ForActiveCar();
};

namespace AutoraceSeries {

/// Donuts 30, DriftTrains 32, TimeTrials 33, CrowdRaces 34, DragRacers 35.
bool IsSeriesScreen(ScreenType type);
/// The series screen of a race origin; `CrowdRaces` for an origin without one.
ScreenType ScreenOf(std::optional<RaceOrigin> origin);
/// The race kind of a series screen; none for any other screen.
std::optional<RaceOrigin> OriginOf(ScreenType type);
/// The stage prize text of a row for a race kind; empty for a kind without prizes.
const std::string& StagePrize(const SeriesMissionsConfig& row, RaceOrigin origin);
/// The rows of a chapter, in table order.
std::vector<const SeriesMissionsConfig*> ChapterMissions(int chapter);
/// The profile's record of a series screen; none for any other screen.
DataModel::SeriesProgressData* RecordOf(DataModel::ProfileData& profile, ScreenType type);

}  // namespace AutoraceSeries

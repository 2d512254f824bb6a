/** @file autorace_series_race_data.cpp The series an autorace runs in and what a win of it pays. */
#include "career/autorace_series_race_data.h"

#include <algorithm>

#include "career/series_utils.h"
#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace AutoraceSeries {

namespace {

// Works out which series an autorace runs in for the profile's active car and collects the prizes
// of a win. ForActiveCar turns the stored name of the last race's origin into a screen, then uses
// the helpers to reach that series' progress record, the mission rows of its chapter and the prize
// text of the current stage. kSeries serves the lookups in both directions, so a further series
// needs a row here as well as cases in StagePrize and RecordOf.
constexpr std::pair<ScreenType, RaceOrigin> kSeries[] = {
    {ScreenType::Donuts, RaceOrigin::Donuts},         {ScreenType::DriftTrains, RaceOrigin::DriftTrains},
    {ScreenType::TimeTrials, RaceOrigin::TimeTrials}, {ScreenType::CrowdRaces, RaceOrigin::CrowdRaces},
    {ScreenType::DragRacers, RaceOrigin::DragRacers},
};

}  // namespace

bool IsSeriesScreen(ScreenType type) {
    return OriginOf(type).has_value();
}

ScreenType ScreenOf(std::optional<RaceOrigin> origin) {
    // An empty optional equals no kind, so a missing origin falls through like an unlisted one.
    for (const auto& [screen, kind] : kSeries)
        if (origin == kind) return screen;
    return ScreenType::CrowdRaces;
}

std::optional<RaceOrigin> OriginOf(ScreenType type) {
    for (const auto& [screen, kind] : kSeries)
        if (screen == type) return kind;
    return std::nullopt;
}

const std::string& StagePrize(const SeriesMissionsConfig& row, RaceOrigin origin) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    switch (origin) {
        case RaceOrigin::TimeTrials: return row.timestrialPrize;
        case RaceOrigin::CrowdRaces: return row.racePrize;
        case RaceOrigin::DragRacers: return row.dragPrize;
        case RaceOrigin::DriftTrains: return row.driftPrize;
        case RaceOrigin::Donuts: return row.donutsPrize;
        default: return none;
    }
}

std::vector<const SeriesMissionsConfig*> ChapterMissions(int chapter) {
    // The pointers lead into the loaded configuration's own table, so they hold only while that
    // table is neither replaced nor resized. Without a configuration the list is empty.
    std::vector<const SeriesMissionsConfig*> rows;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->SeriesMissions)
            if (row.chapter == chapter) rows.push_back(&row);
    return rows;
}

// Points into the profile itself, so a write through it changes the player's progress.
DataModel::SeriesProgressData* RecordOf(DataModel::ProfileData& p, ScreenType type) {
    switch (type) {
        case ScreenType::Donuts: return &p.SeriesDonuts;
        case ScreenType::DriftTrains: return &p.SeriesDriftRaces;
        case ScreenType::TimeTrials: return &p.SeriesTimeRaces;
        case ScreenType::CrowdRaces: return &p.SeriesCrowdRaces;
        case ScreenType::DragRacers: return &p.SeriesDragRaces;
        default: return nullptr;
    }
}

}  // namespace AutoraceSeries

AutoraceSeriesRaceData AutoraceSeriesRaceData::ForActiveCar() {
    using DataModel::Constants::ResourceItem;
    AutoraceSeriesRaceData data;
    const auto& user = GlobalData::UserProfile;
    // Without a profile the caller gets the defaults: CrowdRaces, no car and no prizes.
    if (!user || !user->UserProfileData) return data;
    auto& p = *user->UserProfileData;
    std::optional<RaceOrigin> last;
    // A name the enumeration lacks counts as none, without an error entry.
    if (p.LastRaceOrigin)
        for (const auto& [value, name] : EnumNames<RaceOrigin>::names)
            if (name == *p.LastRaceOrigin) last = value;
    data.screenType = AutoraceSeries::ScreenOf(last);
    data.playerCar = UserProfileExtensions::GetActiveCar(*user);
    if (!data.playerCar) return data;

    const int points = SeriesUtils::GetAdditionalRatingPoints(data.playerCar->Model.value_or(""));
    // Zero or negative amounts are left out, so the list holds no empty entries from points or
    // experience.
    if (points > 0) data.prizes.push_back({"series_rating_points", points});
    if (const LeagueConfig* league = LeagueUtils::GetCurrentLeague(); league && league->carXPwin > 0)
        data.prizes.push_back({"carXP", league->carXPwin});

    const auto origin = AutoraceSeries::OriginOf(data.screenType);
    const DataModel::SeriesProgressData* record = AutoraceSeries::RecordOf(p, data.screenType);
    if (origin && record) {
        const auto missions = AutoraceSeries::ChapterMissions(record->Chapter);
        // Wins doubles as the index of the stage being played: with 5 rows, 0 to 4 pick a row, and
        // 5 means the chapter has no further stage prize. The lower bound keeps a negative count
        // from becoming a huge index in the cast.
        if (record->Wins >= 0 && record->Wins < static_cast<int>(missions.size())) {
            const std::string& prize = AutoraceSeries::StagePrize(*missions[static_cast<std::size_t>(record->Wins)], *origin);
            if (!prize.empty()) data.prizes.push_back(ConfigurationsUtils::ParseResource(prize));
        }
    }
    return data;
}

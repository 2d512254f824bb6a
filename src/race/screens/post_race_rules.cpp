/** @file post_race_rules.cpp Capping cups, tour places and progress, complexity, rate-us, the queue's crate and crediting. */
#include "race/screens/post_race_rules.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/mono_series_ladder.h"
#include "config/resource_constants.h"
#include "core/convert_utils.h"
#include "economy/crate_slots_utils.h"
#include "profile/car_data_extensions.h"
#include "profile/data_model_utils_cards.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/complexity_type.h"
#include "state/global_data.h"

namespace PostRaceRules {

// Works out what a race pays and how it changes the profile's progress and settings.
// CapLeaguePrize, AddCarExperience and AddQueueCrate edit the prize list in place, and Credit then
// pays it out or stores it in ReservedPrizes, so those edits must come before Credit to count.
// AddQueueCrate also reads ReservedPrizes, which means crates stored by an earlier Credit take up
// room in the queue. The remaining functions stand alone, taking what they need as arguments.
int CapLeaguePoints(int& pool, int prize, bool aborted) {
    int a = prize;
    // Catches a prize that would empty or exceed the pool: pool 10 with prize 30 pays 10 and
    // leaves 0, while prize 4 pays 4 and leaves 6.
    if (pool - a < 1) a = pool;
    if (aborted) a = 0;
    // A negative prize or pool pays nothing, and the pool never ends below 0. An aborted race
    // leaves a positive pool untouched.
    a = std::max(0, a);
    pool = std::max(pool - a, 0);
    return a;
}

// True only when this call paid points and the pool ended empty; a pool that was empty beforehand
// pays 0 and gives false.
bool CapLeaguePrize(Prizes& prizes, int& pool, bool aborted) {
    bool dry = false;
    for (auto& prize : prizes)
        if (prize.Id == "league_rating_points") {
            prize.Amount = CapLeaguePoints(pool, prize.Amount, aborted);
            dry = dry || (pool < 1 && prize.Amount > 0);
        }
    return dry;
}

// Before the tutorial is completed even a lost, unfinished race adds the prize, but the return
// value counts only a finish or a win.
int AddCarExperience(Prizes& prizes, bool finished, bool won, bool tutorialCompleted) {
    if (finished || won || !tutorialCompleted) DataModelUtils::AddOrUpdate(prizes, {"carXP", 1});
    return finished || won ? 1 : 0;
}

// Checked from the best place down: without a win, progress 0.93 gives place 2, 0.85 gives 3, and
// 0.5 falls back to the place by time.
int TimeLimitTourPlace(bool won, float progress, int placeByTime) {
    if (won) return 1;
    if (progress >= 0.9f) return 2;
    if (progress >= 0.8f) return 3;
    return placeByTime;
}

void CountTourWin(DataModel::ProfileData& profile, const TourConfig& row, int chapterRows) {
    // The last row closes its chapter: winning row 10 of 10 in chapter 3 stores chapter 3 and
    // mission 0, ready for the next chapter.
    if (row.number >= chapterRows && profile.TourLastChapter < row.chapter) {
        profile.TourLastChapter = std::max(profile.TourLastChapter, row.chapter);
        profile.TourLastMission = 0;
        return;
    }
    // A win inside a chapter implies the ones before it are done: row 4 of chapter 3 stores at
    // least chapter 2 and mission 4. The maximums keep a replay from lowering progress, and a row
    // in a completed chapter changes nothing.
    profile.TourLastChapter = std::max(profile.TourLastChapter, row.chapter - 1);
    if (profile.TourLastChapter < row.chapter) profile.TourLastMission = std::max(profile.TourLastMission, row.number);
}

// The pointer leads into the profile itself, so writes through it change the profile; origins
// without a series give null.
DataModel::SeriesProgressData* SeriesOf(DataModel::ProfileData& profile, RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::TimeTrials: return &profile.SeriesTimeRaces;
        case RaceOrigin::CrowdRaces: return &profile.SeriesCrowdRaces;
        case RaceOrigin::GhostRaces: return &profile.SeriesGhostRaces;
        case RaceOrigin::DragRacers: return &profile.SeriesDragRaces;
        case RaceOrigin::DriftTrains: return &profile.SeriesDriftRaces;
        case RaceOrigin::DragNRace: return &profile.SeriesDragNRace;
        default: return nullptr;
    }
}

// True only when the index was lowered. DriftTrains has a series in SeriesOf but takes the default
// branch here and leaves the index alone.
bool LowerAdaptiveComplexity(DataModel::ProfileData& profile, RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::TimeTrials: case RaceOrigin::CrowdRaces: case RaceOrigin::GhostRaces:
        case RaceOrigin::DragRacers: case RaceOrigin::DragNRace: break;
        default: return false;
    }
    // An empty or unknown setting counts as adaptive, and an unknown origin as automatic.
    const std::string complexity = profile.SettingsComplexity.value_or("");
    // Only a recognised name other than AUTO stops the lowering.
    for (const auto& [value, name] : kComplexityTypeNames)
        if (name == complexity && value != ComplexityType::AUTO) return false;
    bool chosenOrigin = false;
    for (const auto& [value, name] : EnumNames<RaceOrigin>::names)
        if (profile.SettingsRaceOrigin && name == *profile.SettingsRaceOrigin && value != RaceOrigin::auto_) chosenOrigin = true;
    // A specifically chosen origin lowers the index by 2, an automatic one by 1.
    profile.SettingsAutoLastComplexityIndex -= chosenOrigin ? 2 : 1;
    return true;
}

bool RaisesRateUs(const std::vector<bool>& sessionResults, const std::vector<bool>& allResults, bool won) {
    if (sessionResults.size() >= 10 && won) return true;
    // The size test must come first, because stepping back three from the end needs three entries.
    // Only the latest three results matter.
    return allResults.size() >= 3 && std::all_of(allResults.end() - 3, allResults.end(), [](bool r) { return r; });
}

std::optional<MonoSeriesConfig> MonoSeriesStage(const std::vector<MonoSeriesConfig>& table, int finishedId) {
    const auto stages = MonoSeriesLadder::Stages(table);
    const MonoSeriesConfig* stage = MonoSeriesLadder::NextStage(stages, finishedId);
    // Returned as a copy, since the stages are local to this call and the pointer may lead into
    // them.
    return stage ? std::optional<MonoSeriesConfig>(*stage) : std::nullopt;
}

bool AddQueueCrate(const DataModel::ProfileData& profile, Prizes& prizes) {
    constexpr int kSlots = 4;
    int waiting = static_cast<int>(profile.CrateSlots.size());
    // Reserved crates count as waiting too: three filled slots and one reserved crate make 4, so
    // none is added. Without configurations only the slots count.
    if (const auto& config = GlobalData::Configurations)
        for (const auto& [id, amount] : profile.ReservedPrizes)
            if (auto it = config->Resources_dic.find(id); it != config->Resources_dic.end() && it->second->type == "crate")
                waiting += std::max(0, amount);
    if (waiting >= kSlots) return false;
    const LeagueCratesConfig* crate = CrateSlotsUtils::GetNextCrate();
    if (!crate) return false;
    DataModelUtils::AddOrUpdate(prizes, {crate->resourceId, 1});
    return true;
}

// Championship reserves just the car experience, Tournament and Tour pay at once, and any other
// origin reserves everything. The user's profile data must be set, while the car may be null.
void Credit(UserData& user, RaceOrigin origin, const Prizes& prizes, DataModel::CarData* car) {
    auto& p = *user.UserProfileData;
    const std::string carXP(DataModel::Constants::ResourceIdConstants::EXPERIENCE_CAR);
    if (origin == RaceOrigin::Championship) {
        for (const auto& prize : prizes)
            if (prize.Id == carXP) p.ReservedPrizes[prize.Id] += prize.Amount;
        return;
    }
    if (origin == RaceOrigin::Tournament || origin == RaceOrigin::Tour) {
        // Car experience is split off because it goes to the car and not to the user's resources:
        // 50 gold and 1 experience become a payment of 50 gold and 1 point for the car.
        int experience = 0;
        Prizes paid;
        for (const auto& prize : prizes)
            if (prize.Id == carXP)
                experience += prize.Amount;
            else
                paid.push_back(prize);
        UserProfileExtensions::AddResources(user, paid, "race", "na");
        if (car) CarDataExtensions::AddExperience(*car, experience);
        return;
    }
    for (const auto& prize : prizes) p.ReservedPrizes[prize.Id] += prize.Amount;
}

}  // namespace PostRaceRules

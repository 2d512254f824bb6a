/** @file race_generators_builders.cpp Track records, goals, traffic densities, nitro rows, bonus prizes and race-kind words. */
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/text_parse.h"
#include "core/event_manager.h"
#include "engine/random.h"
#include "race/generation/race_generators.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace RaceGenerators {

namespace {

// Turns configuration texts and numbers into the parts of a race: track records, goals, lane
// densities, nitro pick-ups and bonus prizes. Goals take two steps, as GenerateRaceGoal parses the
// words and ApplyGoalCheckpointSet later copies a checkpoint set from the parsed parameters to the
// track. The nitro and prize functions add to the race they are given and clear nothing, so a
// second call adds more. Lane and prize draws use engine::Random, so changing their number or
// order changes the race a seed gives.
std::string LaneName(std::size_t index) { return "lane_" + std::to_string(index + 1); }

struct BonusPrizeDefault {
    std::string_view id;
    float amount;
    std::string_view constant;
};

// The amount is used only when the configuration lacks the named constant.
constexpr std::array<BonusPrizeDefault, 5> kBonusPrizeDefaults{{
    {"GOLD", 1, "bonusPrizeGold"},
    {"SILVER", 10, "bonusPrizeSilver"},
    {"CHIP", 1, "bonusPrizeChip"},
    {"CUPS", 5, "bonusPrizeCups"},
    {"XP", 3, "bonusPrizeXp"},
}};

}  // namespace

std::shared_ptr<TrackData> GenerateTrackData(const std::string& trackId) {
    const std::string wanted = ConfigText::ToLowerInvariant(ConfigText::Trim(trackId));
    const auto& config = GlobalData::Configurations;
    if (wanted.empty()) {
        // Callers without a track of their own still need one to set traffic on.
        if (config && !config->Tracks.empty()) return GenerateTrackData(config->Tracks.front());
        return std::make_shared<TrackData>();
    }
    if (config) {
        // The first matching row wins when two ids differ only in case or outer spaces.
        for (const auto& row : config->Tracks)
            if (ConfigText::ToLowerInvariant(ConfigText::Trim(row.id)) == wanted) return GenerateTrackData(row);
    }
    // Reached without a configuration too, so a named track then raises the error, while an empty
    // id above still yields a blank record.
    GameErrorEvent error(LocalizationManager::Get("error_config_not_found", {"track " + trackId}));
    EventManager::DispatchEvent(error);
    return nullptr;
}

// Makes a new record on each call, so callers can set traffic or checkpoints on it without
// touching the configuration row. The time of day starts as Day.
std::shared_ptr<TrackData> GenerateTrackData(const TrackConfig& row) {
    auto track = std::make_shared<TrackData>();
    track->Id = row.id;
    track->Scene = row.scene;
    track->Road = row.road;
    track->TimesOfDay = TimesOfDayTypes::Day;
    return track;
}

RaceGoal GenerateRaceGoal(const std::vector<std::string>& description) {
    static constexpr std::array<std::pair<std::string_view, RaceGoalType>, 8> kGoalWords{{
        {"timelimit", RaceGoalType::TimeLimit},
        {"slalom", RaceGoalType::SlalomScore},
        {"harvest", RaceGoalType::CheckpointsDynamic},
        {"checkpoint", RaceGoalType::CheckpointsStatic},
        {"damage", RaceGoalType::LimitDamage},
        {"killbots", RaceGoalType::DestroyRivals},
        {"parrot", RaceGoalType::Parrot},
        {"drift", RaceGoalType::DriftPoints},
    }};
    RaceGoal goal;
    if (description.empty()) return goal;
    // Item 0 is the goal word, so parameters are numbered one lower than their items:
    // "checkpoint", "5", "set_a" gives parameter 0 the integer 5 and parameter 1 the text "set_a".
    for (std::size_t i = 1; i < description.size(); ++i) {
        const int index = static_cast<int>(i - 1);
        if (const auto number = ConfigText::ParseInt(description[i])) goal.AddParameter(index, *number);
        else goal.AddParameter(index, description[i]);
    }
    // The match is exact and case-sensitive. An unknown word leaves the goal's default type, but
    // its parameters have already been stored.
    for (const auto& [word, type] : kGoalWords)
        if (description.front() == word) goal.Type = type;
    return goal;
}

void ApplyGoalCheckpointSet(const RaceGoal& goal, TrackData& track) {
    int index = -1;
    if (goal.Type == RaceGoalType::CheckpointsStatic) index = 1;
    else if (goal.Type == RaceGoalType::Parrot) index = 0;
    else return;
    const auto found = goal.Parameters.find(index);
    // Looked up directly so that a missing parameter leaves the track's checkpoint set as it was.
    if (found == goal.Parameters.end()) {
        goal.GetParameter(index);  // logs the missing parameter
        return;
    }
    std::visit(
        [&](const auto& value) {
            // A set named by a plain number was parsed into an integer, so it is turned back into
            // text here.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) track.CheckpointSet = value;
            else track.CheckpointSet = std::to_string(value);
        },
        found->second.value);
}

std::map<std::string, float> GenerateTrafficUsingLanes(const std::vector<std::string>& values) {
    std::map<std::string, float> lanes;
    for (std::size_t i = 0; i < values.size(); ++i) lanes[LaneName(i)] = ConfigText::ParseFloat(values[i]).value_or(0.0f);
    return lanes;
}

std::map<std::string, float> GenerateTrafficUsingLanes(const std::vector<float>& values) {
    std::map<std::string, float> lanes;
    for (std::size_t i = 0; i < values.size(); ++i) lanes[LaneName(i)] = values[i];
    return lanes;
}

void GenerateNitroLanes(RaceData& race, int countLanes, float amountPercent, int pointsInLane) {
    for (int i = 0; i < countLanes; ++i) {
        // The middle of row i's share of the track: four rows sit at 0.125, 0.375, 0.625 and
        // 0.875. A count of zero never enters the loop, so nothing is divided by it.
        const float centre = static_cast<float>(i) / static_cast<float>(countLanes) + 0.5f / static_cast<float>(countLanes);
        // Drawn once per row, outside the inner loop, so that all pick-ups of a row share one
        // lane. They differ only in indexInLane.
        const int lane = engine::Random::Range(0, 4);
        for (int point = 0; point < pointsInLane; ++point) {
            NitroLane pickup;
            pickup.amount = amountPercent;
            pickup.timeCenterLane = centre;
            pickup.pointsInLane = pointsInLane;
            pickup.indexInLane = point;
            pickup.lane = lane;
            pickup.distance = kNitroPickupDistance;
            race.NitroLaneItems.push_back(pickup);
        }
    }
}

float BonusPrizeAmount(std::string_view id) {
    for (const auto& prize : kBonusPrizeDefaults) {
        // Ids are compared exactly, so "gold" matches no entry and ends up with 0.
        if (prize.id != id) continue;
        // A missing constant is no fault here: the default stands, and nothing is logged.
        if (ConfigurationsExtensions::HasConstant(prize.constant))
            return static_cast<float>(ConfigurationsExtensions::GetConstantInt(prize.constant));
        return prize.amount;
    }
    return 0;
}

void GenerateBonusPrizes(RaceData& race, int count, const std::optional<std::vector<std::string>>& prizes) {
    // An omitted list means the default prizes, but a list passed in empty means no prizes at all.
    const std::vector<std::string>& list = prizes ? *prizes : kDefaultBonusPrizes;
    if (list.empty()) return;
    for (int i = 0; i < count; ++i) {
        // Entries are drawn with replacement, so one prize can come up several times, and an id
        // listed twice is twice as likely.
        const std::string& id = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        // Inserting at the front moves the prizes already there back: drawing "GOLD" and then "XP"
        // leaves "XP" first.
        race.BonusPrizes.insert(race.BonusPrizes.begin(), RaceBonusPrize{id, BonusPrizeAmount(id)});
    }
}

void GenerateChips(RaceData& race, int count) {
    for (int i = 0; i < count; ++i)
        race.BonusPrizes.insert(race.BonusPrizes.begin(), RaceBonusPrize{std::string(RaceBonusPrize::CHIP), 1});
}

std::string GetRaceOriginTextFromString(std::string_view text) {
    // Both spellings of a kind are listed because the comparison is exact, so "crowdraces" in
    // lower case would come back unchanged.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kWords{{
        {"race", "race"},
        {"crowdrace", "race"},
        {"CrowdRaces", "race"},
        {"ghostrun", "ghostrun"},
        {"GhostRaces", "ghostrun"},
        {"timestrial", "timestrial"},
        {"TimeTrials", "timestrial"},
        {"drag", "drag"},
        {"DragRacers", "drag"},
        {"dragnrace", "dragnrace"},
        {"DragNRace", "dragnrace"},
    }};
    for (const auto& [input, word] : kWords)
        if (input == text) return std::string(word);
    return std::string(text);
}

FreeRideData GetFreeRideData() { return FreeRideData{18000, 30}; }

}  // namespace RaceGenerators

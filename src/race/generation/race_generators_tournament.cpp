/** @file race_generators_tournament.cpp The tournament's rivals and its races, step by step. */
#include <algorithm>
#include <array>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "core/extensions.h"
#include "engine/log.h"
#include "engine/random.h"
#include "garage/rules/car_utils.h"
#include "profile/car_data_extensions_params.h"
#include "profile/user_profile_extensions_progress.h"
#include "race/car_data_extensions_race.h"
#include "race/generation/generator_support.h"
#include "race/generation/race_generators.h"
#include "race/track/track_utility.h"
#include "state/global_data.h"

namespace RaceGenerators {

using namespace Support;

namespace {

std::string Pick(std::vector<std::string> names) { return Extensions::GetRandom(names); }

void Place(RaceMember& member, std::string lane, float offset, std::string replay) {
    member.TrajectoryId = std::move(lane);
    member.TimeOffset = offset;
    member.Replay = std::move(replay);
}

// Keep this in step with the branches of GenerateRace: its last branch takes whatever is neither
// drag nor race, so a kind added only here would be built as a dragnrace.
bool KnownKind(const std::string& kind) { return kind == "drag" || kind == "race" || kind == "dragnrace"; }

/// The street drag-and-race placements by the number of bots.
void PlaceDragNRace(RaceMember& me, std::vector<std::shared_ptr<RaceMember>>& bots) {
    if (bots.size() == 3) {
        const int n = Extensions::GetRandom(std::vector<int>{1, 2, 3, 4});
        me.TrajectoryId = Lane(n);
        me.TimeOffset = 0;
        // The bots take the lanes after the player's and wrap past 4: for n = 2 they get 3, 4 and
        // 1.
        for (std::size_t i = 0; i < bots.size(); ++i) bots[i]->TrajectoryId = Lane((n + static_cast<int>(i)) % 4 + 1);
    } else if (bots.size() == 2) {
        const int n = Extensions::GetRandom(std::vector<int>{1, 2, 3, 4});
        me.TrajectoryId = Lane(n);
        me.TimeOffset = 0;
        if (n == 1 || n == 4) {
            bots[0]->TrajectoryId = "lane_2";
            bots[1]->TrajectoryId = "lane_3";
        } else {
            bots[0]->TrajectoryId = n == 2 ? "lane_3" : "lane_2";
            bots[1]->TrajectoryId = Lane(Extensions::GetRandom(std::vector<int>{1, 4}));
        }
    } else if (bots.size() == 1) {
        // n stops at 3 so that n + 1 is still a lane. With n = 3, r = 51 puts the player in lane 3
        // and the bot in lane 4, and r = 50 the other way round.
        const int n = Extensions::GetRandom(std::vector<int>{1, 2, 3});
        const int r = engine::Random::Range(0, 100);
        me.TrajectoryId = Lane(r >= 51 ? n : n + 1);
        bots[0]->TrajectoryId = Lane(r >= 51 ? n + 1 : n);
        bots[0]->TimeOffset = 0;
    }
    // The replay name contains the lane, so this has to run after the placement above.
    for (const auto& bot : bots) bot->Replay = bot->TrajectoryId + "_race_01";
}

}  // namespace

// Draws three car models that differ from each other and from the player's active one, gives each
// bot parameters derived from the player's car, and returns them sorted by GetCog. It needs the
// configurations to be loaded. Missing cars, missing series rows or a malformed range give
// nullopt, never a shorter list, so GenerateRace may index r[0] to r[2].
std::optional<Rivals> GenerateTournamentRivals(const TournamentConfig& row, const std::shared_ptr<DataModel::CarData>& player) {
    const auto& config = GlobalData::Configurations;
    DataModel::ProfileData* profile = GlobalData::Profile();
    const std::string active = profile ? profile->ActiveCarModel.value_or("") : std::string();
    Rivals bots;
    if (const auto& user = GlobalData::UserProfile) ConfigurationsExtensions::ClearRivalsTempData(*user, player.get());
    for (int i = 0; i < 3; ++i) {
        // Rebuilt in each round, because the model drawn last must drop out. With four usable
        // models, one of them the player's, the rounds choose among three, two and one.
        std::vector<const CarConfig*> candidates;
        for (const auto& car : config->Cars) {
            if (car.active < 1 || ConfigurationsExtensions::IsEventCar(car) || car.id == active) continue;
            if (std::any_of(bots.begin(), bots.end(), [&](const auto& b) { return b->CarData()->Model == car.id; })) continue;
            candidates.push_back(&car);
        }
        if (candidates.empty()) {
            Fault("Cars", "-", "active", "a tournament needs four active car models, the player's and three rivals'");
            return std::nullopt;
        }
        auto car = CarUtils::GenerateCar(*Extensions::GetRandom(candidates));
        if (!car) return std::nullopt;
        bots.push_back(std::make_shared<RaceMember>(car, RaceMemberType::Bot));
    }

    int q = 0;
    if (profile)
        if (const auto record = UserProfileExtensions::GetCurrentTournamentData(*profile, std::string(), 0)) q = record->Progress;
    // The share of the tournament already passed: progress 2 with eight silver prizes gives 0.25.
    // Without prizes it is 0, which avoids dividing by zero.
    const float fraction = row.prizeSilver.empty() ? 0.0f
                                                   : static_cast<float>(q) / static_cast<float>(row.prizeSilver.size());
    const auto& series = config->SeriesBots;
    if (series.empty()) {
        Fault("SeriesBots", "-", "id", "no rows for the tournament rivals");
        return std::nullopt;
    }
    // Progress counts from 0 and the row ids from 1, so q = 2 looks for id 3. When no row has that
    // id, for instance past the end of the table, the last row is used.
    const auto found = std::find_if(series.begin(), series.end(), [&](const SeriesBotsConfig& r) { return r.id == q + 1; });
    const SeriesBotsConfig& coeffs = found != series.end() ? *found : series.back();
    const std::array<const std::vector<float>*, 3> ranges{&coeffs.rival1, &coeffs.rival2, &coeffs.rival3};
    std::vector<DataModel::CarCardData> cards;
    if (profile) cards = profile->CarUpgradeCards;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const std::vector<float>& range = *ranges[i];
        // The copy below writes into an array of exactly ten floats; a longer row would run past
        // its end, and a shorter one would leave zeros in the pairs.
        if (range.size() != 10) {
            Fault("SeriesBots", std::to_string(coeffs.id), "rival" + std::to_string(i + 1),
                  "ten numbers (five min, max pairs) are needed");
            return std::nullopt;
        }
        // Each bot gets its own object, built from the player's car and upgrade cards, so the
        // random spread of one rival does not leak into another.
        auto parameters = player ? std::make_shared<RaceMemberParameters>(cards, *player)
                                 : std::make_shared<RaceMemberParameters>();
        parameters->ModifyByTournament(row, fraction);
        std::array<float, 10> pairs{};
        std::copy(range.begin(), range.end(), pairs.begin());
        parameters->RandomizeCoeffs(pairs);
        bots[i]->Parameters = parameters;
    }
    // GenerateRace depends on this order: r[0] has the lowest value and r[2] the highest. The
    // ranges were handed out in the order of drawing, so r[0] need not be the bot that used
    // rival1. Bots with equal values keep their drawing order.
    std::stable_sort(bots.begin(), bots.end(), [](const auto& a, const auto& b) {
        return CarDataExtensions::GetCog(*a) < CarDataExtensions::GetCog(*b);
    });
    std::string cogs;
    for (const auto& bot : bots) cogs += (cogs.empty() ? "" : " ") + std::to_string(CarDataExtensions::GetCog(*bot));
    engine::Log::Info(cogs);
    return bots;
}

// The rivals are generated before the player pointer is moved into the race, because they are
// built from that car. An unknown race type ends the call before any car is drawn.
std::shared_ptr<RaceData> GenerateRace(const TournamentConfig& row, const DataModel::TournamentData& record,
                                       std::shared_ptr<DataModel::CarData> player) {
    if (!KnownKind(row.raceType)) {
        Fault("Tournament", std::to_string(row.id), "raceType", "'" + row.raceType + "' is none of drag, race, dragnrace");
        return nullptr;
    }
    auto rivals = GenerateTournamentRivals(row, player);
    if (!rivals) return nullptr;
    const Rivals& r = *rivals;
    // This step sets the number of bots in each branch: one at 0, two at 1 and three otherwise.
    // The rivals' strength follows the progress that GenerateTournamentRivals looks up in the
    // profile, not this argument.
    const int p = record.Progress;

    auto race = std::make_shared<RaceData>();
    race->MetaData = RowJson(row);
    race->Origin = RaceOrigin::Tournament;
    race->DescriptionKey = "tournament_race_description";
    race->TitleKey = "tournament_title";
    race->PlayerMember = std::make_shared<RaceMember>(std::move(player), RaceMemberType::Player);
    RaceMember& me = *race->PlayerMember;
    auto& bots = race->BotMembers;

    if (row.raceType == "drag") {
        race->StartType = RaceStartType::Standing;
        race->StartMinigame = true;
        race->Type = RaceType::Drag;
        race->Track = GenerateTrackData(TrackUtility::GetTrack(RaceOrigin::DragRacers));
        me.TrajectoryId = "lane_3";
        if (p == 0) {
            bots = {r[0]};
        } else if (p == 1) {
            // The higher rival comes first here, so r[1] gets lane 2 and r[0] lane 1 from the list
            // below.
            bots = {r[1], r[0]};
        } else {
            bots = {r[0], r[1], r[2]};
        }
        // Indexed by bot, and free of lane 3, which the player holds. With fewer than three bots
        // only the front of the list is used.
        const std::array<const char*, 3> lanes{"lane_2", "lane_1", "lane_4"};
        for (std::size_t i = 0; i < bots.size(); ++i) {
            bots[i]->TrajectoryId = lanes[i];
            bots[i]->Replay = Pick({"nitro_01", "nitro_02", "nitro_03"});
        }
        race->prerenderSettings = "DragRacers" + std::to_string(bots.size() + 1);
    } else if (row.raceType == "race") {
        race->StartType = RaceStartType::Moving;
        race->Track = GenerateTrackData(TrackUtility::GetTrack(RaceOrigin::CrowdRaces));
        // The street crowd race sets this flag to true, so the two kinds of race differ here
        // although they ask for tracks of the same origin.
        race->Track->BotParametersTrigger = false;
        me.TrajectoryId = "lane_3";
        me.TimeOffset = 0;
        // Stays in force for the line-ups with three bots; the first two steps replace it.
        std::string traffic = "cross_1";
        if (p == 0) {
            bots = {r[0]};
            me.TimeOffset = -0.0075f;
            Place(*bots[0], "lane_3", 0, "lane_3_to_all_with_traffic_in_all_00");
            traffic = "all_lanes_00";
        } else if (p == 1) {
            bots = {r[0], r[1]};
            Place(*bots[0], "lane_4", 0.0075f, Pick({"lane_4_to_34_00", "lane_4_to_34_01"}));
            Place(*bots[1], "lane_3", 0.015f, Pick({"lane_3_to_34_00", "lane_3_to_34_01"}));
            traffic = "opposite_in_lanes_12";
        } else {
            bots = {r[0], r[1], r[2]};
            struct Slot {
                int lane;
                float offset;
            };
            std::array<Slot, 3> slots;
            // Steps 2 and 4 share a layout, as do 3 and 5, and the remaining ones take the last.
            // Where two bots share a lane, their offsets lie 0.015 apart (0.0075 and 0.0225).
            if (p == 2 || p == 4) slots = {{{2, 0.0075f}, {3, 0.015f}, {2, 0.0225f}}};
            else if (p == 3 || p == 5) slots = {{{2, 0.007f}, {4, 0.009f}, {3, 0.015f}}};
            else slots = {{{4, 0.0075f}, {3, 0.015f}, {4, 0.0225f}}};
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string lane = Lane(slots[i].lane);
                // The replay is chosen by the same lane the bot is placed in: lane 2 draws
                // lane_2_to_all_00 or lane_2_to_all_01.
                Place(*bots[i], lane, slots[i].offset, Pick({lane + "_to_all_00", lane + "_to_all_01"}));
            }
        }
        SetTrafficOnAllLanes(*race->Track, traffic);
        // Only the first two names follow the number of bots. From step 2 on there are three bots
        // each time, and the name depends on the step: 2, 4 and 6 give CrowdRaces4, while 3, 5 and
        // later ones give CrowdRaces5.
        race->prerenderSettings = p == 0                       ? "CrowdRaces2"
                                  : p == 1                     ? "CrowdRaces3"
                                  : (p == 2 || p == 4 || p == 6) ? "CrowdRaces4"
                                                                 : "CrowdRaces5";
    } else {
        race->StartType = RaceStartType::Standing;
        race->Track = GenerateTrackData(TrackUtility::GetTrack(RaceOrigin::DragNRace));
        race->Track->ObstaclesSet = "var1";
        if (p == 0) bots = {r[0]};
        else if (p == 1) bots = {r[0], r[1]};
        else bots = {r[0], r[1], r[2]};
        race->prerenderSettings = p == 0 ? "DriftTrains2F" : p == 1 ? "DriftTrains3F" : "DragNRace";
        // Chooses the layout by the size of `bots`, so the list must be filled before this call.
        PlaceDragNRace(me, bots);
    }
    return race;
}

}  // namespace RaceGenerators

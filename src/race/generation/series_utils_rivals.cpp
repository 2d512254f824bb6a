/** @file series_utils_rivals.cpp Choosing the rivals of a series race, offline and matchmade. */
#include "race/generation/series_utils_race.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/extensions.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_look.h"
#include "profile/car_data_extensions_params.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/car_data_extensions_race.h"
#include "server/network_utils.h"
#include "state/application_manager.h"
#include "state/global_data.h"

namespace SeriesUtils {

namespace {

using DataModel::Constants::ResourceIdConstants;

// Texts longer than these come from no honest client.
constexpr std::size_t kMaxNicknameLength = 32;
// Both limits are compared with `size()`, which counts bytes, not characters. A text of exactly
// the limit passes: a 16 byte flag is kept, a 17 byte one drops the opponent.
constexpr std::size_t kMaxFlagLength = 16;

int LeaguePoints() {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, ResourceIdConstants::LEAGUE_RATING_POINTS) : 0;
}

void SortByCog(SeriesRivals& rivals) {
    std::stable_sort(rivals.begin(), rivals.end(), [](const auto& a, const auto& b) {
        return CarDataExtensions::GetCog(*a) < CarDataExtensions::GetCog(*b);
    });
}

// Null means that no strength row applies, either for want of configuration or profile or because
// the origin keeps no streak here; `GenerateSeriesRivals` then leaves the driving values without
// the extra spread.
const SeriesBotsConfig* RowFor(RaceOrigin origin) {
    const auto& config = GlobalData::Configurations;
    auto* p = GlobalData::Profile();
    if (!config || !p || config->SeriesBots.empty()) return nullptr;
    switch (origin) {
        case RaceOrigin::MonoSeries: {
            int finished = 0;
            // The first test matters because two empty optionals compare equal: without it an
            // entry with no model would match a profile with no active car.
            for (const auto& mono : p->MonoSeriesData)
                if (mono.carModel && mono.carModel == p->ActiveCarModel) {
                    finished = mono.finishedId;
                    break;
                }
            const float rows = static_cast<float>(config->MonoSeries.size());
            const float t = rows > 0 ? std::clamp(finished / rows, 0.0f, 1.0f) : 0.0f;
            // Monoseries progress is scaled to the bots table. With 10 monoseries rows,
            // `finishedId` 5 and 8 bots rows, t is 0.5 and the call gets 4, so it looks for id 5.
            // Full progress passes 8, and when no row has id 9 the last row is used.
            return BotsRowFor(static_cast<int>(t * static_cast<float>(config->SeriesBots.size())));
        }
        case RaceOrigin::TimeTrials: return BotsRowFor(p->SeriesTimeRaces.Wins);
        case RaceOrigin::CrowdRaces: return BotsRowFor(p->SeriesCrowdRaces.Wins);
        case RaceOrigin::GhostRaces: return BotsRowFor(p->SeriesGhostRaces.Wins);
        case RaceOrigin::DragRacers: return BotsRowFor(p->SeriesDragRaces.Wins);
        case RaceOrigin::DragNRace: return BotsRowFor(p->SeriesDragNRace.Wins);
        default: return nullptr;
    }
}

// Share of the way from one league's threshold to the next: with minimums 100 and 300, 150 points
// give 0.25. Equal minimums return 0 before the division; that is the case when the caller passes
// the current league as its own successor.
float LeagueProgress(const LeagueConfig& league, const LeagueConfig& next) {
    if (league.ratingMin == next.ratingMin) return 0;
    const float t = static_cast<float>(LeaguePoints() - league.ratingMin) /
                    static_cast<float>(next.ratingMin - league.ratingMin);
    return std::clamp(t, 0.0f, 1.0f);
}

// Values past the tenth are ignored. A shorter list leaves `pairs` untouched and returns false,
// and the caller then skips the randomizing.
bool ToPairs(const std::vector<float>& values, std::array<float, 10>& pairs) {
    if (values.size() < pairs.size()) return false;
    std::copy_n(values.begin(), pairs.size(), pairs.begin());
    return true;
}

/// A matchmade opponent comes from another player's client: its car must be a car this game
/// knows, its numbers plausible and its texts short.
bool Plausible(const RaceMember& rival) {
    const auto& car = rival.CarData();
    std::string why;
    // A missing car also leaves `config` null, so the first branch catches both cases and the
    // later ones can dereference `car`. The chain must keep this order; it stops at the first
    // failure, so one reason is logged.
    const CarConfig* config = car ? ConfigurationsExtensions::GetStockConfiguration(*car) : nullptr;
    if (!config) {
        why = "unknown car model " + (car ? car->Model.value_or("") : std::string());
    } else if (car->Stars < 0 || car->Stars > std::max(config->starsMax, 1) || car->FinishCount < 0) {
        // The upper bound is at least 1, so a one-star car passes even when its row has `starsMax`
        // 0.
        why = "stars or finish count out of range";
    } else if (!rival.Info || rival.Info->Experience < 0 || rival.Info->Rating < 0) {
        why = "experience or rating out of range";
    } else if (rival.Info->Nickname.value_or("").size() > kMaxNicknameLength ||
               rival.Info->Flag.value_or("").size() > kMaxFlagLength ||
               car->Nickname.value_or("").size() > kMaxNicknameLength) {
        why = "oversize texts";
    }
    if (why.empty()) return true;
    Console::Warning("[SeriesUtils] dropped a matchmade opponent: " + why, ConsoleChannelType::Network);
    return false;
}

// Appends at the end without sorting, so a caller that needs cog order has to sort afterwards.
// With three or more rivals it does nothing and cuts nothing off.
void TopUp(SeriesRivals& rivals, RaceOrigin origin) {
    if (rivals.size() > 2) return;
    for (auto& rival : GenerateSeriesRivals(origin, 3 - static_cast<int>(rivals.size())))
        rivals.push_back(std::move(rival));
}

}  // namespace

SeriesRivals ChooseRivalCars(int count) {
    SeriesRivals rivals;
    const auto& config = GlobalData::Configurations;
    if (!config || count <= 0) return rivals;
    if (const auto& user = GlobalData::UserProfile) ConfigurationsExtensions::ClearRivalsTempData(*user);
    const auto* profile = GlobalData::Profile();
    const std::string active = profile ? profile->ActiveCarModel.value_or("") : "";
    for (int i = 0; i < count; ++i) {
        // Rebuilt for each slot, so that the cars given to earlier rivals drop out. The pointers
        // refer to the configuration's own rows.
        std::vector<const CarConfig*> pool;
        for (const CarConfig& car : config->Cars) {
            if (car.active < 1 || ConfigurationsExtensions::IsEventCar(car) || car.id == active) continue;
            const bool taken = std::any_of(rivals.begin(), rivals.end(), [&](const auto& r) {
                return r->CarData() && r->CarData()->Model.value_or("") == car.id;
            });
            if (!taken) pool.push_back(&car);
        }
        if (pool.empty()) {
            Console::Warning("[SeriesUtils] only " + std::to_string(rivals.size()) + " of " + std::to_string(count) +
                             " rivals: no further active car to give them");
            break;
        }
        auto car = CarUtils::GenerateCar(*Extensions::GetRandom(pool));
        // A car that could not be generated uses up its slot without a retry, so the list can be
        // shorter than `count` without the warning above.
        if (!car) continue;
        auto member = std::make_shared<RaceMember>(car, RaceMemberType::Bot);
        // The member has to exist first, because its info supplies the nickname for the plate;
        // `FixNickname` then works on the text just set.
        car->Nickname = member->Info ? member->Info->Nickname : std::nullopt;
        CarDataExtensions::FixNickname(*car);
        rivals.push_back(std::move(member));
    }
    return rivals;
}

// Rows are matched by id, not position, so table order matters only for the fallback to the last
// row. A streak of 2 looks for id 3. The result points into the configuration and is not owned by
// the caller.
const SeriesBotsConfig* BotsRowFor(int wins) {
    const auto& config = GlobalData::Configurations;
    if (!config || config->SeriesBots.empty()) return nullptr;
    for (const auto& row : config->SeriesBots)
        if (row.id == wins + 1) return &row;
    return &config->SeriesBots.back();
}

SeriesRivals GenerateSeriesRivals(RaceOrigin origin, int count) {
    SeriesRivals rivals = ChooseRivalCars(count);
    if (origin != RaceOrigin::DriftTrains) {
        const SeriesBotsConfig* row = RowFor(origin);
        const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
        // Null when no further league is found; the current league then stands in for it below,
        // which makes the progress 0.
        const LeagueConfig* next = LeagueUtils::GetNextLeague(LeaguePoints());
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            auto& rival = *rivals[i];
            // Without a stock row or a current league the rival keeps the parameters it was
            // created with, and the coefficients below are applied to those.
            const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*rival.CarData());
            if (stock && league)
                rival.Parameters = std::make_shared<RaceMemberParameters>(*stock, *league,
                                                                          LeagueProgress(*league, next ? *next : *league));
            if (!row || !rival.Parameters || i > 2) continue;
            // The slot is the order of choosing, not of strength: `rival1` goes to the first car
            // drawn. Rivals past the third get no coefficients.
            const std::vector<float>& coefficients = i == 0 ? row->rival1 : i == 1 ? row->rival2 : row->rival3;
            std::array<float, 10> pairs{};
            if (ToPairs(coefficients, pairs)) rival.Parameters->RandomizeCoeffs(pairs);
        }
    }
    // Has to follow the loop, since replacing and randomizing the parameters changes the cog that
    // is sorted by.
    SortByCog(rivals);
    return rivals;
}

void KeepWithinCogWindow(SeriesRivals& rivals, int best, int minPercent, int maxPercent,
                         const std::function<int(const RaceMember&)>& cogOf) {
    // The division is done in double to keep fractions: best 105 with `minPercent` 10 gives 94.5,
    // so a cog of 94 goes and 95 stays. Best 200 with 10 and 20 gives 180 to 240.
    const double upper = static_cast<double>(best * (maxPercent + 100)) / 100.0;
    const double lower = static_cast<double>(best * (100 - minPercent)) / 100.0;
    // Going backwards, an erase shifts only elements already visited. Testing before the decrement
    // ends the unsigned index at 0 without wrapping into the loop body.
    for (std::size_t i = rivals.size(); i-- > 0;) {
        const int cog = cogOf ? cogOf(*rivals[i]) : CarDataExtensions::GetCog(*rivals[i]);
        if (upper < cog || cog < lower) rivals.erase(rivals.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool PlausibleRival(const RaceMember& rival) { return Plausible(rival); }

// Copies the entry without checking it; `GenerateSeriesRivalsOnline` puts the outcome through
// `Plausible` before using it, which also covers an entry without a car.
RaceMember MatchmadeRival(const SeriesRivalEntry& entry) {
    auto info = std::make_shared<RaceMemberInfo>();
    info->Experience = entry.light.experience;
    info->Flag = entry.light.flag;
    info->Nickname = entry.light.nickname;
    info->sn_accounts = entry.light.sn_account;
    info->UpgradeCards.assign(entry.heavy.ucards.begin(), entry.heavy.ucards.end());
    info->Rating = entry.rating;
    return RaceMember(entry.heavy.car_data, RaceMemberType::Bot, std::move(info));
}

// `result` is taken by value so that the coroutine's own frame keeps the list alive across the
// wait.
engine::Routine GenerateSeriesRivalsOnline(RaceOrigin origin, std::shared_ptr<SeriesRivals> result) {
    auto answer = NetworkUtils::MakeRoutineValue<std::vector<SeriesRivalEntry>>();
    co_yield NetworkUtils::GetSeriesRivals(answer);
    SeriesRivals rivals;
    if (*answer) {
        std::vector<RaceMember> opponents;
        for (const SeriesRivalEntry& entry : **answer) opponents.push_back(MatchmadeRival(entry));
        for (RaceMember& opponent : opponents)
            if (Plausible(opponent)) rivals.push_back(std::make_shared<RaceMember>(std::move(opponent)));
    }
    // Topping up before the sort mixes offline bots in by cog. With no answer all three come from
    // here, while five plausible opponents stay five.
    TopUp(rivals, origin);
    SortByCog(rivals);
    *result = std::move(rivals);
}

engine::Routine GenerateSeriesRivalsOfflineOnline(RaceOrigin origin, std::shared_ptr<SeriesRivals> result) {
    auto* app = ApplicationManager::Instance();
    const bool online = app && app->isOnline && app->isOnlineMatchmaking &&
                        LeaguePoints() >= ConfigurationsExtensions::GetConstantInt("unlockOnlineMatchMakingFromCups");
    if (!online) {
        *result = GenerateSeriesRivals(origin, 3);
        co_return;
    }
    // A separate list, so that `result` is written once, after filtering and topping up.
    auto rivals = std::make_shared<SeriesRivals>();
    co_yield GenerateSeriesRivalsOnline(origin, rivals);
    // Stays 0 when no car is claimed. The window is then 0 to 0, which removes every rival with
    // another cog and leaves the places to the offline top-up.
    int best = 0;
    if (auto* manager = CarContextManager::Instance()) {
        int bestContextCog = -1;
        for (const auto& context : manager->cars) {
            if (!context || !context->IsClaimed) continue;
            auto car = context->GetCarData();
            const int cog = car ? CarDataExtensions::GetCog(car.get(), false, true) : 0;
            if (cog > bestContextCog) {
                bestContextCog = cog;
                best = cog;
            }
        }
    }
    // Applies to the whole list, including offline bots that the online routine added.
    KeepWithinCogWindow(*rivals, best, ConfigurationsExtensions::GetConstantInt("rivalsCogMinPercent"),
                        ConfigurationsExtensions::GetConstantInt("rivalsCogMaxPercent"));
    // Replacements are not held to the window and stand after the kept rivals. If one of three was
    // removed, one bot is generated, and as the first of its call it takes the `rival1`
    // coefficients.
    TopUp(*rivals, origin);
    *result = std::move(*rivals);
}

}  // namespace SeriesUtils

/** @file network_utils_scores.cpp Uploads of the player's scores to the daily championship and season boards. */
#include <algorithm>
#include <cmath>
#include <functional>

#include "config/car_records.h"
#include "config/configurations_extensions_cars.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/data_model_utils_cards.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/serialize_extensions.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/championship_daily_top_data.h"
#include "server/network_constants.h"
#include "server/network_utils.h"
#include "server/network_utils_detail.h"
#include "server/season_default_top_data.h"
#include "state/global_data.h"

namespace NetworkUtils {

namespace {

using Ids = DataModel::Constants::ResourceIdConstants;

// Uploads the player's results to the daily championship board and to the season boards. An upload
// carries a light text with the player's summary and, where the board wants it, a heavy text with
// the car and its installed cards. The season boards are described by one table, and
// UpdateTopPlayerSeasonRanks walks it, posting the boards whose flag is set in the profile. Those
// flags are the shared state: a continuation clears one after the server accepts the score, so
// they must stay set until then.
int Cog(DataModel::CarData& car) { return CarDataExtensions::GetCog(&car, false, true); }

CarDataBestShortInfo ShortInfo(DataModel::CarData& car) {
    const CarClassConfig* carClass = ConfigurationsExtensions::GetClassConfiguration(car);
    // A car without a class configuration is sent with no class id instead of being refused.
    return CarDataBestShortInfo(car, Cog(car), carClass ? std::optional<std::string>(carClass->id) : std::nullopt);
}

/// The profile's upgrade cards installed on the car, in profile order.
std::vector<DataModel::CarCardData> InstalledCards(const DataModel::ProfileData& profile, const DataModel::CarData& car) {
    std::vector<DataModel::CarCardData> cards;
    // Walks the profile's cards, not the car's list, so an id on the car that the profile does not
    // hold adds nothing. Cards without an Id are passed over before the search.
    for (const auto& card : profile.CarUpgradeCards)
        if (card.Id && std::find(car.UpgradeCards.begin(), car.UpgradeCards.end(), card.Id) != car.UpgradeCards.end())
            cards.push_back(card);
    return cards;
}

// Fills the members that both light records have in common. It reads UserProfileData without a
// check, so callers must have tested it first, as both uploads do.
template <typename Light>
Light LightData(UserData& user, DataModel::CarData& car) {
    Light light;
    light.sn_account = user.UserProfileData->SocialAccounts;
    light.flag = user.UserProfileData->Flag;
    light.nickname = user.UserProfileData->Nickname;
    light.experience = UserProfileExtensions::GetResource(user, Ids::EXPERIENCE);
    light.car_short_info = ShortInfo(car);
    return light;
}

/// One season board: its upload flag, what is sent to it and where participation is recorded.
struct SeasonBoard {
    // A pointer to member, so that one loop can test and clear a different flag of the same
    // UserData for each row.
    bool UserData::*flag;
    std::string (*boardId)(int season);
    bool withHeavy;
    const char* statistic;
    // Called once to get the score to send and again when the answer arrives, so it must compute
    // from the current profile and have no side effects.
    std::function<std::int64_t(UserData&, DataModel::CarData& best)> value;
    std::vector<int> DataModel::SeasonRecordsData::*participated;
};

std::int64_t Resource(UserData& user, std::string_view id) { return UserProfileExtensions::GetResource(user, id); }

const std::vector<SeasonBoard>& SeasonBoards() {
    // Static because the upload continuations keep a reference to a row after the function has
    // returned; the vector must not be changed once built.
    static const std::vector<SeasonBoard> boards{
        {&UserData::UpdateChampPointsRank, DataModelUtils::GetChampionshipPointsAccTopId, false, "championship points",
         [](UserData& u, DataModel::CarData&) { return Resource(u, Ids::CHAMPIONSHIP_POINTS); },
         &DataModel::SeasonRecordsData::ChampPointsParticipated},
        {&UserData::UpdateLeaguePRank, DataModelUtils::GetLeaguePointsTopId, true, "league",
         [](UserData& u, DataModel::CarData&) { return Resource(u, Ids::LEAGUE_RATING_POINTS); },
         &DataModel::SeasonRecordsData::LeaguePointsParticipated},
        {&UserData::UpdateCarCogRank, DataModelUtils::GetCarCogTopId, true, "car cog",
         [](UserData&, DataModel::CarData& best) { return std::int64_t{Cog(best)}; },
         &DataModel::SeasonRecordsData::CarCogParticipated},
        {&UserData::UpdateExpRank, DataModelUtils::GetExperienceTopId, false, "exp",
         [](UserData& u, DataModel::CarData&) { return Resource(u, Ids::EXPERIENCE); },
         &DataModel::SeasonRecordsData::ExperienceParticipated},
        {&UserData::UpdateGarageCogRank, DataModelUtils::GetGarageCogTopId, false, "garage cog",
         [](UserData& u, DataModel::CarData&) {
             // Ratings are added in 64 bits and empty car slots are skipped: cars of 300 and 450
             // give 750.
             std::int64_t sum = 0;
             for (const auto& car : u.Cars)
                 if (car) sum += Cog(*car);
             return sum;
         },
         &DataModel::SeasonRecordsData::GarageCogParticipated},
        {&UserData::UpdatePvpRank, DataModelUtils::GetPvpTopId, false, "pvp",
         [](UserData& u, DataModel::CarData&) { return Resource(u, Ids::PVP_POINTS); },
         &DataModel::SeasonRecordsData::PvpParticipated},
    };
    return boards;
}

bool CanUpload() { return IsOnline() && IsSignedIn() && IsConnected(); }

}  // namespace

std::shared_ptr<DataModel::CarData> BestCar(const UserData& user) {
    std::shared_ptr<DataModel::CarData> best;
    int bestCog = 0;
    for (const auto& car : user.Cars) {
        if (!car) continue;
        const int cog = Cog(*car);
        // The test for no best yet lets the first car in even when its rating is 0 or less. The
        // strict comparison keeps the earlier car on a tie: of 500, 620 and 620 the second wins.
        if (!best || cog > bestCog) {
            best = car;
            bestCog = cog;
        }
    }
    // Null when the garage has no car, which callers must check.
    return best;
}

void UpdateTopPlayerChampTime(const std::string& championshipId, double timeSeconds,
                              const std::shared_ptr<DataModel::CarData>& car) {
    auto user = GlobalData::UserProfile;
    // The car is checked along with the profile because the light and heavy data below dereference
    // both.
    if (!CanUpload() || !user || !user->UserProfileData || !car) return;
    const auto light = LightData<ChampionshipDailyTopLightData>(*user, *car);
    ChampionshipDailyTopHeavyData heavy;
    heavy.car_data = car;
    heavy.ucards = InstalledCards(*user->UserProfileData, *car);
    // The board id is built from the last daily reset time, so the same championship gets its own
    // board for a new day.
    const std::string board =
        DataModelUtils::GetChampionshipDailyTopId(championshipId, GameDateTime::GetLastDayChampionshipResetTime());
    auto request = std::make_shared<RequestTopPlayersUpdate>(board, TopPlayersPlatformFilter,
                                                             SerializeExtensions::Serialize(light),
                                                             SerializeExtensions::Serialize(heavy));
    // Seconds become whole milliseconds, rounded to the nearest: 83.4567 is sent as 83457.
    request->value = std::llround(timeSeconds * 1000.0);
    request->statistic = "championship time";
    // The handler is dropped, so a failure is neither noticed here nor sent again.
    detail::Queue(std::move(request));
    Console::Log("[NetworkUtils] Syncronize player top value");
}

void UpdateTopPlayerSeasonRanks() {
    auto user = GlobalData::UserProfile;
    if (!CanUpload() || !user || !user->UserProfileData) return;
    const auto& boards = SeasonBoards();
    // Leaves before any car is rated or text is built when no board is waiting.
    if (std::none_of(boards.begin(), boards.end(), [&](const SeasonBoard& b) { return (*user).*b.flag; })) return;
    auto best = BestCar(*user);
    // With no car there is nothing to describe the player by; the flags stay set for a later call.
    if (!best) return;

    // Serialised once, since the light text is the same for the whole set of boards.
    const std::string light = SerializeExtensions::Serialize(LightData<SeasonDefaultTopLightData>(*user, *best));
    SeasonDefaultTopHeavyData heavyData;
    heavyData.car_data = best;
    heavyData.created = user->UserProfileData->Created;
    heavyData.ucards = InstalledCards(*user->UserProfileData, *best);
    const std::string heavy = SerializeExtensions::Serialize(heavyData);
    // Worked out once before the loop, so one pass cannot split its scores between two seasons.
    const int season = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    // A weak reference, so a pending upload does not keep alive a profile that has since been
    // replaced.
    const std::weak_ptr<UserData> sent = user;

    for (const SeasonBoard& board : boards) {
        if (!((*user).*board.flag)) continue;
        const std::int64_t value = board.value(*user, *best);
        // Boards without withHeavy get an empty heavy text.
        auto request = std::make_shared<RequestTopPlayersUpdate>(board.boardId(season), TopPlayersPlatformFilter, light,
                                                                 board.withHeavy ? heavy : std::string());
        request->value = value;
        request->statistic = board.statistic;
        auto handler = detail::Queue(std::move(request));
        // The flag stays set until the server has the score: a lost upload is sent again next
        // time. A score that changed meanwhile keeps it set for its own upload.
        handler->ContinueWith([handler, sent, &board, value] {
            auto answer = handler->GetResult<Response>();
            if (!answer || answer->status != NetworkConstants::RESPONSE_STATUS_OK) return;
            auto user = sent.lock();
            // If another profile was loaded meanwhile, its flags belong to other scores and must
            // not be cleared by this answer.
            if (!user || user != GlobalData::UserProfile || !user->UserProfileData) return;
            auto best = BestCar(*user);
            // The score is computed afresh, with the car that is best now. If 1200 was sent and
            // the player has since reached 1250, the values differ, the flag stays set and the
            // next call posts 1250.
            if (best && board.value(*user, *best) == value) (*user).*board.flag = false;
        });
        // Participation is recorded when the upload is queued, without waiting for the server to
        // accept it.
        auto& participated = user->UserProfileData->SeasonRecords.*board.participated;
        // The season is added at most once per board, and a save is requested only when the list
        // has changed.
        if (std::find(participated.begin(), participated.end(), season) == participated.end()) {
            participated.push_back(season);
            EventManager::DispatchEvent("SAVE_GAME");
        }
    }
    Console::Log("[NetworkUtils] Syncronize player top value");
}

}  // namespace NetworkUtils

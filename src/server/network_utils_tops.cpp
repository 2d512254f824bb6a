/** @file network_utils_tops.cpp Reading boards, the details of one entry, and rivals matched from the boards. */
#include <algorithm>
#include <limits>

#include "config/resource_constants.h"
#include "core/console.h"
#include "engine/time.h"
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
#include "ui/dialog_name_constants.h"

namespace NetworkUtils {

namespace {

/// Entry texts come from other players' clients: one that does not read is left out (and
/// logged by uid) rather than failing the whole list.
template <typename T>
std::optional<T> ReadEntryText(const ResponseTopData& entry, const char* member, const std::string& text) {
    auto value = SerializeExtensions::Deserialize<T>(text);
    if (!value)
        Console::Warning("[NetworkUtils] Skipped the entry of " + entry.uid + ": its " + member + " does not read",
                         ConsoleChannelType::Network);
    return value;
}

/// Both kinds of list text share their members, so either reads every board's entries.
bool ListTextReads(const ResponseTopData& entry) {
    // The parsed value serves only as a test and is dropped; the entry keeps its text for whoever
    // reads it next.
    return ReadEntryText<SeasonDefaultTopLightData>(entry, "light_data", entry.light_data).has_value();
}

// Narrows by saturating, not wrapping: 3,000,000,000 becomes 2,147,483,647, and a value already
// within int passes unchanged. The template argument is spelled out because the value and the
// limits differ in type.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::optional<SeriesRivalEntry> ToRival(const ResponseTopData& entry) {
    // Details are read before the list text, and each failure returns at once, so a bad entry logs
    // one warning at most.
    auto heavy = ReadEntryText<SeasonDefaultTopHeavyData>(entry, "heavy_data", entry.heavy_data);
    if (!heavy) return std::nullopt;
    // Text can parse and still leave the car pointer null; SeriesRivalEntry promises a car, so
    // such an entry is refused here.
    if (!heavy->car_data) {
        Console::Warning("[NetworkUtils] Skipped the entry of " + entry.uid + ": its heavy_data holds no car",
                         ConsoleChannelType::Network);
        return std::nullopt;
    }
    auto light = ReadEntryText<SeasonDefaultTopLightData>(entry, "light_data", entry.light_data);
    if (!light) return std::nullopt;
    return SeriesRivalEntry{std::move(*light), std::move(*heavy), ClampToInt(entry.value)};
}

// Reads the amount from the loaded profile; with no profile it counts as 0, so a request can still
// be built.
std::int64_t PlayerResource(std::string_view id) {
    auto user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, id) : 0;
}

/// Asks for rivals until the server answers; the request is made afresh for every attempt.
engine::Routine Matchmaking(std::function<std::shared_ptr<Request>(int season)> makeRequest,
                            RoutineValue<std::vector<SeriesRivalEntry>> result) {
    // Offline, the result is left as the caller passed it, unlike GetTopPlayers, which stores an
    // empty response.
    if (!IsOnline()) co_return;
    auto ignored = std::make_shared<bool>();
    for (;;) {
        co_yield detail::WaitUntilConnected();
        const double start = engine::Time::RealtimeSinceStartup();
        // The season is worked out inside the loop, after the wait for a connection, so a retry
        // made after the season has changed asks for the new season's board.
        auto handler = detail::Queue(makeRequest(DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow())));
        co_yield handler->WaitInRoutine();
        Console::Log("[NetworkUtils] Request matchmaking time " + detail::Seconds(start), ConsoleChannelType::Network);
        auto answer = handler->GetResult<ResponseTopMatchmaking>();
        // Only an answer that passes the status check is dereferenced. The list may still end up
        // empty when every opponent was skipped, and that counts as success, not as a reason to
        // ask again.
        if (detail::CheckStatus("MATCHMAKING_REQUEST", answer ? &*answer : nullptr)) {
            std::vector<SeriesRivalEntry> rivals;
            for (const auto& entry : answer->opponents)
                if (auto rival = ToRival(entry)) rivals.push_back(std::move(*rival));
            *result = std::move(rivals);
            co_return;
        }
        co_yield detail::ShowDialogAndWait(DialogNameConstants::ERROR_SERVER_TIMEOUT, ignored);
    }
}

}  // namespace

// Ends in one of three ways: offline stores an empty response, a missing answer whose retry the
// player declines resets the result, and an accepted answer is stored after its unreadable entries
// are removed. A caller can therefore tell "gave up" (no value) from "nothing to show" (an empty
// value).
engine::Routine GetTopPlayers(std::string boardId, int count, bool ascending, RoutineValue<ResponseTopPlayers> result) {
    if (!IsOnline()) {
        Console::Log("[NetworkUtils] You r trying to get top 100 OFFLINE ", ConsoleChannelType::Network);
        *result = ResponseTopPlayers{};
        co_return;
    }
    // One flag serves both dialogs, but it is consulted only after a missing answer; after a
    // refused status the loop repeats whatever the dialog returned.
    auto retry = std::make_shared<bool>();
    for (;;) {
        co_yield detail::WaitUntilConnected();
        // Built anew on each pass because the request is moved into the queue below and a handler
        // settles only once.
        auto request = std::make_shared<RequestTopPlayers>(boardId, TopPlayersPlatformFilter, ascending, count);
        request->statistic = boardId;
        const double start = engine::Time::RealtimeSinceStartup();
        auto handler = detail::Queue(std::move(request));
        co_yield handler->WaitInRoutine();
        Console::Log("[NetworkUtils] Request top 100 time " + detail::Seconds(start), ConsoleChannelType::Network);
        auto answer = handler->GetResult<ResponseTopPlayers>();
        // GetResult gives none for an empty text as well as for one of another shape, so both take
        // this branch and not the status check.
        if (!answer) {
            Console::Log("[NetworkUtils] Response is null");
            SendErrorLogAppEvent("TOP_REQUEST", network_server_error_no_response);
            co_yield detail::ShowDialogAndWait(DialogNameConstants::ERROR_SERVER_TIMEOUT_CLOSE_BUTTON, retry);
            // Goes back to the top of the loop, so the connection is waited for again before the
            // next request.
            if (*retry) continue;
            result->reset();
            co_return;
        }
        if (detail::CheckStatus("TOP_REQUEST", &*answer)) {
            // Filtering happens before the answer is moved into the result, so the caller's list
            // holds only entries whose light_data parses.
            std::erase_if(answer->top, [](const ResponseTopData& entry) { return !ListTextReads(entry); });
            // The player's own entry is optional and is judged by the same test; when it does not
            // read, it alone is cleared and the rest of the board is kept.
            if (answer->player && !ListTextReads(*answer->player)) answer->player.reset();
            *result = std::move(*answer);
            co_return;
        }
        co_yield detail::ShowDialogAndWait(DialogNameConstants::ERROR_SERVER_TIMEOUT, retry);
    }
}

template <typename T>
engine::Routine GetTopPlayerHeavyData(std::string boardId, std::string uid, RoutineValue<T> result) {
    // Offline, nothing is written, so the caller should start with an empty result to be able to
    // notice it.
    if (!IsOnline()) co_return;
    auto ignored = std::make_shared<bool>();
    for (;;) {
        co_yield detail::WaitUntilConnected();
        const double start = engine::Time::RealtimeSinceStartup();
        auto handler =
            detail::Queue(std::make_shared<RequestTopPlayersHeavyData>(boardId, uid, TopPlayersPlatformFilter));
        co_yield handler->WaitInRoutine();
        Console::Log("[NetworkUtils] Get player info time " + detail::Seconds(start), ConsoleChannelType::Network);
        auto answer = handler->GetResult<ResponseTopPlayersHeavyData>();
        if (detail::CheckStatus("TOP_ITEM_DETAILS_REQUEST", answer ? &*answer : nullptr)) {
            // Asking again would bring the same text back: the caller gets none instead.
            ResponseTopData entry;
            // ReadEntryText names the uid in its warning, so a blank entry carrying just that uid
            // is enough here.
            entry.uid = uid;
            *result = ReadEntryText<T>(entry, "heavy_data", answer->heavy_data);
            co_return;
        }
        co_yield detail::ShowDialogAndWait(DialogNameConstants::ERROR_SERVER_TIMEOUT, ignored);
    }
}

// The template's body lives in this source file, so other files can link only against the types
// instantiated here; a further kind of details needs its own line.
template engine::Routine GetTopPlayerHeavyData<ChampionshipDailyTopHeavyData>(
    std::string, std::string, RoutineValue<ChampionshipDailyTopHeavyData>);
template engine::Routine GetTopPlayerHeavyData<SeasonDefaultTopHeavyData>(std::string, std::string,
                                                                          RoutineValue<SeasonDefaultTopHeavyData>);

// Supplies only the request; Matchmaking does the waiting, retrying and conversion. The player's
// points and excluded id are read when the lambda runs, so each attempt sends their current
// values.
engine::Routine GetSeriesRivals(RoutineValue<std::vector<SeriesRivalEntry>> result) {
    return Matchmaking(
        [](int season) {
            auto request = std::make_shared<RequestTopMatchmaking>(
                DataModelUtils::GetLeaguePointsTopId(season), TopPlayersPlatformFilter,
                PlayerResource(DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS), false);
            request->exclude_uid = detail::ProfileServerUserId();
            return request;
        },
        std::move(result));
}

engine::Routine GetSeriesRivalsRandom(int minimum, int maximum, int count, RoutineValue<std::vector<SeriesRivalEntry>> result) {
    // Captured by value because the lambda is called from the routine, after this function's
    // parameters are gone.
    return Matchmaking(
        [minimum, maximum, count](int season) {
            // The bounds and the count come from the caller here, where GetSeriesRivals sends the
            // player's own points.
            auto request = std::make_shared<RequestTopMatchmakingRandom>(
                DataModelUtils::GetCarCogTopId(season), TopPlayersPlatformFilter, minimum, maximum, false, count);
            request->exclude_uid = detail::ProfileServerUserId();
            return request;
        },
        std::move(result));
}

}  // namespace NetworkUtils

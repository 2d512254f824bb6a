/** @file network_boards_test.cpp Reading boards, entry details and rivals: good lists, empty ones, bad entries and failing servers. */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/career_fixture.h"
#include "game_store.h"
#include "garage/state/car_context_manager.h"
#include "network_fixture.h"
#include "profile/car_data_extensions.h"
#include "profile/serialize_extensions.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/series_utils_race.h"
#include "server/championship_daily_top_data.h"
#include "server/network_utils.h"
#include "server/season_default_top_data.h"

using nlohmann::json;
using namespace testing_support;

namespace {

// Reads boards, entry details and rivals through the NetworkUtils routines, against a local server
// whose database the tests fill directly, or a scripted server that fails or stays silent. Light
// and Heavy build the two texts an entry carries: the short one shown in lists and the details
// with car and cards. A test starts a routine with a shared value, pumps frames until it ends and
// then looks at the value, where none and an empty list mean different things. The series tests
// add the race's own choice of rivals on top.
std::string Light(const std::string& nickname, int experience) {
    SeasonDefaultTopLightData light;
    light.nickname = nickname;
    light.flag = "flag_" + nickname;
    light.experience = experience;
    light.car_short_info.model = "m1";
    return SerializeExtensions::Serialize(light);
}

// Cards get level 3, the number the rivals test expects back. Without ids the list of cards is
// empty, but the car is present in either case.
std::string Heavy(const std::string& model, std::vector<std::string> cards = {}) {
    SeasonDefaultTopHeavyData heavy;
    heavy.car_data = std::make_shared<DataModel::CarData>();
    heavy.car_data->Model = model;
    for (auto& id : cards) {
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = 3;
        heavy.ucards.push_back(card);
    }
    return SerializeExtensions::Serialize(heavy);
}

class NetworkBoardsTest : public OnlineNetworkTest {
protected:
    NetworkBoardsTest() : database((data.path() / "state.sqlite").string()), server(database) {
        UseServer(server.Url());
    }

    /// Board entries written straight into the server's store, as other players would have.
    void Store(const std::string& board, const std::string& uid, std::int64_t value, const std::string& light,
               const std::string& heavy) {
        // Opens a second store on the server's own SQLite file for one write and closes it again.
        // The running server sees the entry with its next query, so entries can be added in the
        // middle of a test.
        game_server::GameStore(database).UpdateEntry(board, uid, value, 0, light, heavy);
    }
    // Runs the routine to its end and returns a copy of what it left in the shared value. The
    // value is not cleared first, so a handle used twice still holds the earlier result until the
    // routine overwrites it.
    template <typename T>
    std::optional<T> RunFor(engine::Routine routine, const NetworkUtils::RoutineValue<T>& value) {
        auto ended = Run(std::move(routine));
        EXPECT_TRUE(Pump([&] { return *ended; }));
        return *value;
    }
    /// The opponents as the race makes them of the entries.
    static std::optional<std::vector<RaceMember>> Members(const std::optional<std::vector<SeriesRivalEntry>>& entries) {
        // None is passed on as none, so a failed request stays distinct from an answer without
        // opponents.
        if (!entries) return std::nullopt;
        std::vector<RaceMember> members;
        for (const auto& entry : *entries) members.push_back(SeriesUtils::MatchmadeRival(entry));
        return members;
    }
    std::optional<std::vector<RaceMember>> Rivals() {
        auto value = NetworkUtils::MakeRoutineValue<std::vector<SeriesRivalEntry>>();
        return Members(RunFor(NetworkUtils::GetSeriesRivals(value), value));
    }
    std::size_t Asked(const std::string& type) {
        std::size_t n = 0;
        // Adds the comparison as 0 or 1. Frames are counted as the server received them, so a
        // repeated request shows up here; one without a type counts as empty text.
        for (const auto& frame : server.frames().Frames()) n += json::parse(frame).value("@type", "") == type;
        return n;
    }

    // The order matters: the folder gives the database path, and the path starts the server. On
    // the way out the server ends before the folder does.
    TempFolder data;
    std::string database;
    LocalGameServer server;
};

}  // namespace

TEST_F(NetworkBoardsTest, TopPlayersOfflineIsAnEmptyAnswerNotNone) {
    application->isOnline = false;
    auto value = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    auto top = RunFor(NetworkUtils::GetTopPlayers("b1", 100, false, value), value);
    // Offline the top list still gets a value, with status 0 and no entries, whereas rivals and
    // entry details end with none.
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->top.empty());
    EXPECT_FALSE(top->player);
    EXPECT_EQ(top->status, 0);
    EXPECT_EQ(manager().QueuedCount(), 0u);
    EXPECT_EQ(LogCount("[NetworkUtils] You r trying to get top 100 OFFLINE "), 1);
}

TEST_F(NetworkBoardsTest, AnEmptyBoardGivesAnEmptyListAndNoOwnEntry) {
    auto value = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    auto top = RunFor(NetworkUtils::GetTopPlayers("b_empty", 100, false, value), value);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->top.empty());
    EXPECT_FALSE(top->player);
    // An empty board is a normal answer, so no error dialog may open.
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(NetworkBoardsTest, AnEntryWhoseListTextDoesNotReadIsLeftOutAndTheRestArrive) {
    // The values 30, 20, 15 and 10 put the entries at places 1 to 4, with the two unreadable ones
    // in the middle. The text of u2 breaks off, while that of u3 is valid JSON with text where a
    // number belongs.
    Store("b1", "u1", 30, Light("Ann", 1), "");
    Store("b1", "u2", 20, "{\"nickname\":", "");
    Store("b1", "u3", 15, R"({"experience":"lots"})", "");
    Store("b1", "u4", 10, Light("Cid", 3), "");
    auto value = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    auto top = RunFor(NetworkUtils::GetTopPlayers("b1", 100, false, value), value);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->top.size(), 2u);
    EXPECT_EQ(top->top[0].uid, "u1");
    EXPECT_EQ(top->top[1].uid, "u4");
    EXPECT_EQ(top->top[1].place, 4) << "places stay the server's";
    EXPECT_EQ(LogCount("Skipped the entry of u2"), 1);
    EXPECT_EQ(LogCount("Skipped the entry of u3"), 1);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(NetworkBoardsTest, DetailsThatDoNotReadEndWithNoneWithoutAskingAgain) {
    Store("b1", "u1", 30, Light("Ann", 1), "not details");
    auto value = NetworkUtils::MakeRoutineValue<SeasonDefaultTopHeavyData>();
    EXPECT_FALSE(RunFor(NetworkUtils::GetTopPlayerHeavyData("b1", "u1", value), value));
    // Exactly one request: the server did answer, and asking again would bring the same unreadable
    // text, so neither a retry nor an error dialog follows.
    EXPECT_EQ(Asked("ChampionshipHeavyDataRequest"), 1u);
    EXPECT_TRUE(OpenDialogs().empty());

    Store("b1", "u2", 30, Light("Bo", 1), Heavy("m7"));
    // Reuses the handle that ended with none above, now for an entry whose details can be read.
    auto details = RunFor(NetworkUtils::GetTopPlayerHeavyData("b1", "u2", value), value);
    ASSERT_TRUE(details && details->car_data);
    EXPECT_EQ(details->car_data->Model, "m7");
}

TEST_F(NetworkBoardsTest, RivalsAroundThePlayersLeaguePointsWithoutThePlayerOrUnreadableEntries) {
    User().UserProfileData->IdRelease = "me";
    // These points are the centre of the search and are sent as the request's value.
    UserProfileExtensions::SetResource(*User().UserProfileData, "league_rating_points", 505);
    const std::string board = "league_points_season_7";
    // The distances from 505 are 5 for r1 and r2, 15 for r4, 25 for r3 and 8495 for far. The
    // player's own entry would be nearest at 0, but its uid is excluded.
    Store(board, "me", 505, Light("Me", 9), Heavy("m1"));
    Store(board, "r1", 500, Light("Ann", 120), Heavy("m2", {"uc_x", "uc_y"}));
    Store(board, "r2", 510, Light("Bad", 1), "{\"car_data\":");
    Store(board, "r3", 480, Light("Cid", 30), Heavy("m3"));
    // Valid JSON, but without a car there is nothing to race against, so it is dropped like the
    // broken text of r2.
    Store(board, "r4", 490, Light("NoCar", 1), "{}");
    Store(board, "far", 9000, Light("Far", 1), Heavy("m4"));

    auto rivals = Rivals();
    ASSERT_TRUE(rivals);
    // Unreadable entries are not replaced by the next nearest, so r3 stays out although it could
    // be read.
    ASSERT_EQ(rivals->size(), 1u) << "the three nearest are r1, r2 and r4; two do not read";
    const RaceMember& rival = (*rivals)[0];
    EXPECT_EQ(rival.MemberType, RaceMemberType::Bot);
    ASSERT_TRUE(rival.CarData());
    EXPECT_EQ(rival.CarData()->Model, "m2");
    EXPECT_EQ(rival.Info->Nickname, "Ann");
    EXPECT_EQ(rival.Info->Flag, "flag_Ann");
    EXPECT_EQ(rival.Info->Experience, 120);
    // The rating is the entry's value on the board; nickname, flag and experience come from the
    // light text, car and cards from the heavy one.
    EXPECT_EQ(rival.Info->Rating, 500);
    ASSERT_EQ(rival.Info->UpgradeCards.size(), 2u);
    EXPECT_EQ(rival.Info->UpgradeCards[1], (DataModel::CarCardDataBase{"uc_y", 3}));
    EXPECT_EQ(LogCount("Skipped the entry of r2"), 1);
    EXPECT_EQ(LogCount("Skipped the entry of r4"), 1);

    // Takes the first matchmaking frame the server recorded and skips others, such as a sign-in,
    // that may come before it.
    const json sent = [&] {
        for (const auto& frame : server.frames().Frames())
            if (auto j = json::parse(frame); j["@type"] == "ChampionshipMMRequest") return j;
        return json();
    }();
    EXPECT_EQ(sent["value"], 505);
    EXPECT_EQ(sent["exclude_uid"], "me");
    EXPECT_EQ(sent["ascending"], false);
}

TEST_F(NetworkBoardsTest, RivalsInARangeAndNoRivalsAtAll) {
    const std::string board = "car_cog_season_7";
    Store(board, "r1", 100, Light("Ann", 1), Heavy("m1"));
    Store(board, "r2", 200, Light("Bo", 1), Heavy("m2"));
    Store(board, "r3", 300, Light("Cid", 1), Heavy("m3"));
    auto value = NetworkUtils::MakeRoutineValue<std::vector<SeriesRivalEntry>>();
    // Asks for up to 5 opponents between 150 and 350. Just 200 and 300 lie inside, and the
    // shortfall is no error.
    auto rivals = Members(RunFor(NetworkUtils::GetSeriesRivalsRandom(150, 350, 5, value), value));
    ASSERT_TRUE(rivals);
    ASSERT_EQ(rivals->size(), 2u);
    // The opponents are chosen at random, so the check relies on the lower bound and not on their
    // order.
    for (const auto& rival : *rivals) EXPECT_GE(rival.Info->Rating, 150);

    // The handle still holds the two opponents from before, so the empty list also shows that the
    // routine overwrote it.
    auto none = RunFor(NetworkUtils::GetSeriesRivalsRandom(1000, 2000, 5, value), value);
    ASSERT_TRUE(none) << "no opponents is an empty list, not a failure";
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(NetworkBoardsTest, OfflineTheRoutinesEndWithoutAValueOrARequest) {
    application->isOnline = false;
    EXPECT_FALSE(Rivals());
    auto value = NetworkUtils::MakeRoutineValue<SeasonDefaultTopHeavyData>();
    EXPECT_FALSE(RunFor(NetworkUtils::GetTopPlayerHeavyData("b1", "u1", value), value));
    // Nothing waits in the queue for a later connection, and the server received no frame at all,
    // not even a sign-in.
    EXPECT_EQ(manager().QueuedCount(), 0u);
    EXPECT_EQ(server.frames().Count(), 0u);
}

TEST_F(NetworkBoardsTest, AFailingMatchmakingServerShowsTheErrorAgainAfterEveryClose) {
    std::atomic<int> asked{0};
    // Fails the first two requests and answers the third with no opponents. Matchmaking needs no
    // sign-in, so the script has no AuthRequest to tell apart. The counter is atomic because the
    // handler may run outside the test's thread.
    ScriptedServer scripted([&asked](const auto& connection, const std::string& frame) {
        if (++asked <= 2)
            connection->Send(AnswerTo(frame, {{"@status", 1}, {"@error", "down"}}));
        else
            connection->Send(AnswerTo(frame, {{"opponents", json::array()}}));
    });
    UseServer(scripted.Url());
    NetworkErrors errors;
    auto value = NetworkUtils::MakeRoutineValue<std::vector<SeriesRivalEntry>>();
    auto ended = Run(NetworkUtils::GetSeriesRivals(value));
    // Pressing Ok sends the request again, so each of the two failures brings the dialog back and
    // the third answer ends the routine.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(Pump([&] { return !OpenDialogs().empty(); }));
        EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"ErrorServerTimeout"});
        ASSERT_TRUE(Press("ErrorServerTimeout", "Ok"));
        // Lets the closed dialog go; otherwise the next round could take it for the one of the
        // second failure.
        Frames(1);
    }
    ASSERT_TRUE(Pump([&] { return *ended; }));
    ASSERT_TRUE(*value);
    EXPECT_TRUE((*value)->empty());
    // Each failed attempt is reported once, and the third, which succeeds, adds nothing.
    EXPECT_EQ(errors.Infos(), std::vector<std::string>(2, "MATCHMAKING_REQUEST:server bad response, status 1"));
}

TEST_F(NetworkBoardsTest, AnUnansweredTopListOffersARetryAndEndsWithNoneWhenDeclined) {
    std::atomic<int> asked{0};
    ScriptedServer scripted([&asked](const auto& connection, const std::string& frame) {
        // The top list needs a sign-in. It is answered here and left out of the count, so asked
        // numbers the top requests alone: the first stays silent, the second is answered, the
        // third stays silent again.
        if (json::parse(frame)["@type"] == "AuthRequest") return connection->Send(AnswerTo(frame, {{"uid", "u-1"}}));
        if (++asked == 2) connection->Send(AnswerTo(frame, {{"top", json::array()}, {"player", nullptr}}));
    });
    UseServer(scripted.Url());
    // Shortens the wait for the requests that the script leaves unanswered on purpose.
    manager().timeoutSeconds = 1;
    NetworkErrors errors;
    auto value = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    auto ended = Run(NetworkUtils::GetTopPlayers("b1", 100, false, value));
    ASSERT_TRUE(Pump([&] { return !OpenDialogs().empty(); }));
    EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"ErrorServerTimeoutCloseButton"});
    engine().Tick(0);
    EXPECT_EQ(errors.Infos(), std::vector<std::string>{"TOP_REQUEST:server no response "});
    EXPECT_EQ(LogCount("[NetworkUtils] Response is null"), 1);
    // Ok asks again, and this second request is the one the script answers.
    ASSERT_TRUE(Press("ErrorServerTimeoutCloseButton", "Ok"));
    ASSERT_TRUE(Pump([&] { return *ended; }));
    ASSERT_TRUE(*value) << "the retry was answered";

    // Clears the answer of the retry, which would otherwise still be there when the declined
    // request is checked for none.
    value->reset();
    ended = Run(NetworkUtils::GetTopPlayers("b1", 100, false, value));
    ASSERT_TRUE(Pump([&] { return !OpenDialogs().empty(); }));
    ASSERT_TRUE(Press("ErrorServerTimeoutCloseButton", "Close"));
    ASSERT_TRUE(Pump([&] { return *ended; }));
    EXPECT_FALSE(*value);
    // The lost request, its retry and the second lost one; Close must not send a fourth.
    EXPECT_EQ(asked, 3);
}

namespace {

// The series rules over the matchmaking of this server: opponents first, then offline rivals.
class SeriesMatchmakingTest : public NetworkBoardsTest {
protected:
    // Both percentages are taken from the best car's cog of 100. By default 100 percent down
    // reaches 0 and 100000 percent up adds 100000, so the window lets the stored opponents through
    // and the tests can look at the other rules.
    explicit SeriesMatchmakingTest(int minPercent = 100, int maxPercent = 100000) {
        nlohmann::json cars = nlohmann::json::array();
        for (const char* id : {"m1", "m2", "m3", "m4", "m5"}) cars.push_back(career_test::Car(id, 1, 150));
        cars.push_back(career_test::Car("d_c", 0, 150));
        nlohmann::json doc{{"Cars", cars},
                           {"CarClasses", {{{"id", "D"}}}},
                           {"League", {career_test::League(1, 0)}},
                           {"Constants",
                            {{{"id", "currentSeasonNumber"}, {"value", "7"}},
                             {{"id", "season_null_day"}, {"value", "01.01.2024"}},
                             {{"id", "season_start_time"}, {"value", "0"}},
                             {{"id", "season_duration_weeks"}, {"value", "1"}},
                             {{"id", "dayStartHour"}, {"value", "4"}},
                             {{"id", "unlockOnlineMatchMakingFromCups"}, {"value", "100"}},
                             {{"id", "rivalsCogMinPercent"}, {"value", std::to_string(minPercent)}},
                             {{"id", "rivalsCogMaxPercent"}, {"value", std::to_string(maxPercent)}}}}};
        // Replaces the configurations before the car is added and the car list is built, so both
        // work with the models named above.
        GlobalData::Configurations = Configurations::Load(doc.dump());
        User().UserProfileData->IdRelease = "me";
        // Well over the 100 cups set above as the threshold, so matchmaking is open unless a test
        // lowers the points.
        UserProfileExtensions::SetResource(*User().UserProfileData, "league_rating_points", 505);
        auto car = AddCar(100);
        car->IsActive = true;
        User().UserProfileData->ActiveCarModel = "m1";
        contexts = &engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        contexts->CreateListCars();
        contexts->UpdatePropertiesAllCars();
        // The list rates the car afresh; its cog is cached again so the window is 0..100100.
        car->AddCacheValue(CarDataExtensions::kCogCacheKey, 100);
        const std::string board = "league_points_season_7";
        // At distances 5, 5 and 15 from 505 these are the three nearest. The car of r3 is missing
        // from the configurations, so it reads well but can't be used.
        Store(board, "r1", 500, Light("Ann", 120), Heavy("m2"));
        Store(board, "r2", 510, Light("Bo", 30), Heavy("m3"));
        Store(board, "r3", 520, Light("Odd", 30), Heavy("no_such_model"));
    }
    SeriesUtils::SeriesRivals Generate() {
        // Shared with the routine, which fills it while frames are pumped. It is read once the
        // routine has ended.
        auto result = std::make_shared<SeriesUtils::SeriesRivals>();
        auto ended = Run(SeriesUtils::GenerateSeriesRivalsOfflineOnline(RaceOrigin::CrowdRaces, result));
        EXPECT_TRUE(Pump([&] { return *ended; }));
        return *result;
    }

    CarContextManager* contexts = nullptr;
};

TEST_F(SeriesMatchmakingTest, TwoOpponentsAndOneOfflineRivalAnUnknownModelDropped) {
    const auto rivals = Generate();
    // Three rivals in total: Ann and Bo from the server, and one offline rival in place of r3.
    ASSERT_EQ(rivals.size(), 3u);
    std::vector<std::string> names;
    for (const auto& rival : rivals) names.push_back(rival->Info->Nickname.value_or(""));
    // Counts the names wherever they stand, so the test doesn't depend on the order of the rivals.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Ann") + std::count(names.begin(), names.end(), "Bo"), 2);
    EXPECT_EQ(LogCount("unknown car model no_such_model"), 1);
    EXPECT_EQ(Asked("ChampionshipMMRequest"), 1u);
}

TEST_F(SeriesMatchmakingTest, BelowTheUnlockingCupsTheServerIsNotAsked) {
    // One below the threshold of 100. The race still gets its three rivals, made offline without a
    // request.
    UserProfileExtensions::SetResource(*User().UserProfileData, "league_rating_points", 99);
    EXPECT_EQ(Generate().size(), 3u);
    EXPECT_EQ(Asked("ChampionshipMMRequest"), 0u);
}

// A window of 90..100 around the best car's 100: the opponents (cog 86) are out, offline rivals fill.
class NarrowWindowTest : public SeriesMatchmakingTest {
protected:
    // Ten percent below 100 gives 90, and zero percent above leaves 100 as the top. The rest of
    // the setup is the same, so a different outcome comes from the window alone.
    NarrowWindowTest() : SeriesMatchmakingTest(10, 0) {}
};

TEST_F(NarrowWindowTest, OpponentsOutsideTheCogWindowAreReplacedByOfflineRivals) {
    const auto rivals = Generate();
    ASSERT_EQ(rivals.size(), 3u);
    // Looking for two names is enough, because r3 is left out for its unknown model whatever the
    // window is. The full count of three shows that the gaps were filled.
    for (const auto& rival : rivals) {
        EXPECT_NE(rival->Info->Nickname, "Ann");
        EXPECT_NE(rival->Info->Nickname, "Bo");
    }
}

}  // namespace

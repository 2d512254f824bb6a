/** @file network_scores_test.cpp The server time and the score uploads, against the project's game server and a scripted one. */
#include <gtest/gtest.h>

#include "engine/main_thread_queue.h"
#include "network_fixture.h"
#include "profile/data_model_utils_cards.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/serialize_extensions.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/championship_daily_top_data.h"
#include "server/network_utils.h"
#include "server/season_default_top_data.h"

using nlohmann::json;
using namespace testing_support;

namespace {

/// Frames the server saw of one request type.
std::vector<json> Sent(FrameLog& frames, const std::string& type) {
    // Frames() returns a copy, so the server may go on logging while this parses. The order of
    // arrival is kept, and a frame without "@type" counts as having an empty type.
    std::vector<json> sent;
    for (const auto& frame : frames.Frames())
        if (auto j = json::parse(frame); j.value("@type", "") == type) sent.push_back(j);
    return sent;
}

// Points the manager at a local game server with a new database. The game clock is reset
// afterwards because it is shared by the whole process and UpdateTime moves it.
class NetworkScoresTest : public OnlineNetworkTest {
protected:
    NetworkScoresTest() : server((data.path() / "state.sqlite").string()) { UseServer(server.Url()); }
    ~NetworkScoresTest() override { GameDateTime::Reset(); }

    /// Until the manager has nothing queued or in flight and every answer was handed on.
    bool Settled() {
        // Two waits, in this order: an idle manager has taken its answers in, but their callbacks
        // may still be in the main thread's queue. A request that waits for authentication counts
        // as queued, so the first wait covers that too.
        return Pump([&] { return manager().QueuedCount() == 0 && manager().InProgressCount() == 0; }) &&
               Pump([] { return engine::MainThreadQueue::Pending() == 0; });
    }
    void SetResource(std::string_view id, int amount) { UserProfileExtensions::SetResource(*User().UserProfileData, id, amount); }

    // Has to come before `server`, whose database lies in this folder.
    TempFolder data;
    LocalGameServer server;
};

/// Answers authentication, and every other request as the test says (an empty text: silence).
ScriptedServer::Reply AuthThen(std::function<std::string(const std::string& frame)> answer) {
    // The reply keeps its own copy of `answer` and calls it on the server's thread, so whatever
    // `answer` captures by reference must outlive the server and bear use from two threads.
    return [answer](const std::shared_ptr<ScriptedConnection>& connection, const std::string& frame) {
        if (json::parse(frame)["@type"] == "AuthRequest") return connection->Send(AnswerTo(frame, {{"uid", "u-1"}}));
        // Sending nothing leaves the request in flight until its time-out.
        if (auto text = answer(frame); !text.empty()) connection->Send(text);
    };
}

}  // namespace

TEST_F(NetworkScoresTest, UpdateTimeSetsTheGameClockFromTheServer) {
    // Starts the clock in 2001, so that a time near the present can only come from the server's
    // answer.
    GameDateTime::Initialize(*DateTime::FromParts(2001, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    auto ended = Run(NetworkUtils::UpdateTime());
    ASSERT_TRUE(Pump([&] { return *ended; }));
    const auto drift = GameDateTime::UtcNow() - DateTime::UtcNow();
    // Whole seconds, with a minute's leeway for the time the test itself takes.
    EXPECT_LT(std::llabs(drift.Ticks / TimeSpan::TicksPerSecond), 60);
    const auto sent = Sent(server.frames(), "GetGameParamsRequest");
    ASSERT_EQ(sent.size(), 1u);
    // No parameters are asked for; the time comes with the answer's "@timestamp".
    EXPECT_EQ(sent[0]["params"], json::array());
    EXPECT_EQ(LogCount("[NetworkUtils] TIME_REQUEST start"), 1);
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(NetworkScoresTest, UpdateTimeAsksAgainAfterEachErrorDialogUntilTheServerAnswers) {
    // First silence (a time-out), then an error status, then the time.
    std::atomic<int> asked{0};
    ScriptedServer scripted([&asked](const auto& connection, const std::string& frame) {
        // Counted once per frame and kept in `n`: the first request matches neither branch and
        // gets silence.
        const int n = ++asked;
        if (n == 2) connection->Send(AnswerTo(frame, {{"@status", 1}, {"@error", "busy"}}));
        if (n == 3) connection->Send(AnswerTo(frame, {{"@timestamp", 1700000000}}));
    });
    UseServer(scripted.Url());
    // The silent request has to run into its time-out, so that is cut to a second; the wait for
    // the first dialog is given longer to allow for it.
    manager().timeoutSeconds = 1;
    NetworkErrors errors;
    auto ended = Run(NetworkUtils::UpdateTime());

    ASSERT_TRUE(Pump([&] { return !OpenDialogs().empty(); }, std::chrono::milliseconds(8000)));
    EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"ErrorServerTimeout"});
    // Gives a second request the chance to appear, should the routine ask without waiting for the
    // button.
    Frames(3);
    EXPECT_EQ(errors.Infos(), std::vector<std::string>{"TIME_REQUEST:server no response "});
    EXPECT_EQ(asked, 1) << "nothing is asked while the dialog is open";
    ASSERT_TRUE(Press("ErrorServerTimeout", "Ok"));

    // A refusal opens the same dialog as silence; only the reported error tells the two apart.
    ASSERT_TRUE(Pump([&] { return !OpenDialogs().empty(); }));
    engine().Tick(0);
    EXPECT_EQ(errors.Infos().back(), "TIME_REQUEST:server bad response, status 1");
    EXPECT_EQ(LogCount("[NetworkUtils] Server returned error busy"), 1);
    ASSERT_TRUE(Press("ErrorServerTimeout", "Ok"));

    ASSERT_TRUE(Pump([&] { return *ended; }));
    // 1700000000 seconds after the start of 1970 is 2023-11-14 22:13:20 UTC.
    const auto fromServer = GameDateTime::UtcNow() - *DateTime::FromParts(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc);
    EXPECT_LT(std::llabs(fromServer.Ticks / TimeSpan::TicksPerSecond), 60);
    EXPECT_EQ(asked, 3);
}

TEST_F(NetworkScoresTest, UpdateTimeWaitsBehindTheNoInternetDialogWhileNotConnected) {
    // Without a manager there is no connection, so the routine stops at the dialog before it asks
    // for anything.
    engine().Destroy(manager().gameObject());
    Frames(1);
    auto ended = Run(NetworkUtils::UpdateTime());
    Frames(2);
    EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"ErrorInternetDisabled"});
    // The manager and its addresses must be in place before the button is pressed, since that
    // sends the routine on to its request.
    auto& object = engine().CreateObject("NetworkManager");
    object.AddComponent<NetworkManager>();
    Frames(2);
    NetworkManager::Instance()->urlDebug = NetworkManager::Instance()->urlRelease = server.Url();
    ASSERT_TRUE(Press("ErrorInternetDisabled", "Ok"));
    ASSERT_TRUE(Pump([&] { return *ended; }));
    EXPECT_EQ(Sent(server.frames(), "GetGameParamsRequest").size(), 1u);
}

TEST_F(NetworkScoresTest, AfterTheServerRestartsATimeRefreshWaitsForTheReconnectWithoutADialog) {
    // Opens the connection, so that stopping the server is a loss the client can notice.
    auto first = Run(NetworkUtils::UpdateTime());
    ASSERT_TRUE(Pump([&] { return *first; }));
    const std::uint16_t port = server.Port();
    server.Stop();
    // Waits until the loss is seen; before that the client would still take the old connection for
    // an open one.
    ASSERT_TRUE(Pump([&] { return !NetworkUtils::IsConnected(); }));
    // The same port keeps the manager's address valid, and the same database keeps the player
    // known.
    LocalGameServer restarted((data.path() / "state.sqlite").string(), port);

    auto ended = Run(NetworkUtils::UpdateTime());
    // Ends on either outcome, so an unwanted dialog fails the checks below at once instead of
    // using up the wait.
    ASSERT_TRUE(Pump([&] { return *ended || !OpenDialogs().empty(); }));
    EXPECT_TRUE(OpenDialogs().empty()) << "the server was back by the manager's next try";
    EXPECT_TRUE(*ended);
    EXPECT_EQ(Sent(restarted.frames(), "GetGameParamsRequest").size(), 1u);
}

TEST_F(NetworkScoresTest, ChampionshipTimeIsUploadedInMillisecondsWithTheCarAndItsCards) {
    auto car = AddCar(321);
    car->FinishCount = 14;
    car->Stars = 3;
    DataModel::CarCardData installed;
    installed.Id = "uc_a";
    installed.Level = 2;
    installed.CarModels = {"m1"};
    DataModel::CarCardData loose;
    loose.Id = "uc_b";
    DataModel::CarCardData second;
    second.Id = "uc_c";
    // The profile holds a, b, c, while the car has c in slot 0 and a in slot 2. The two orders
    // differ on purpose: a result of a, c shows that the profile's order was followed and the
    // loose b left out.
    User().UserProfileData->CarUpgradeCards = {installed, loose, second};
    car->UpgradeCards[0] = "uc_c";
    car->UpgradeCards[2] = "uc_a";
    SetResource("xp", 1234);

    NetworkUtils::UpdateTopPlayerChampTime("c1", 12.3456, car);
    ASSERT_TRUE(Settled());
    const auto sent = Sent(server.frames(), "UpdateChampionshipRequest");
    ASSERT_EQ(sent.size(), 1u);
    // The board's name depends on the last daily reset, so it is worked out here the way the
    // upload does it.
    const std::string board =
        DataModelUtils::GetChampionshipDailyTopId("c1", GameDateTime::GetLastDayChampionshipResetTime());
    EXPECT_EQ(sent[0]["id"], board);
    // 12.3456 seconds are 12345.6 milliseconds, rounded to 12346 and not cut to 12345.
    EXPECT_EQ(sent[0]["value"], 12346);
    EXPECT_EQ(sent[0]["origin"], 0);
    EXPECT_FALSE(sent[0].contains("statistic"));

    // The field is a string that itself holds JSON, so it is parsed a second time.
    const json light = json::parse(sent[0]["light_data"].get<std::string>());
    EXPECT_EQ(light["nickname"], "Racer");
    EXPECT_EQ(light["flag"], "flag_se");
    EXPECT_EQ(light["experience"], 1234);
    EXPECT_TRUE(light["sn_account"].contains("GPGsId"));
    // "experience" means two things: here it is the car's finish count, 14, and one level up the
    // player's xp, 1234.
    EXPECT_EQ(light["car_short_info"],
              json({{"number", "KX77"}, {"cog", 321}, {"experience", 14}, {"stars", 3}, {"cclass", "cls_a"}, {"model", "m1"}}));
    const json heavy = json::parse(sent[0]["heavy_data"].get<std::string>());
    EXPECT_EQ(heavy["car_data"]["Id"], car->Id);
    ASSERT_EQ(heavy["ucards"].size(), 2u) << "only the installed cards, in the profile's order";
    EXPECT_EQ(heavy["ucards"][0]["Id"], "uc_a");
    EXPECT_EQ(heavy["ucards"][0]["CarModels"], json::array({"m1"}));
    EXPECT_EQ(heavy["ucards"][1]["Id"], "uc_c");

    // Back through the board and the details request.
    auto top = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    // The routine fills `top`, which stays empty until then and is read only once `ended` is true.
    auto ended = Run(NetworkUtils::GetTopPlayers(board, 10, true, top));
    ASSERT_TRUE(Pump([&] { return *ended; }));
    ASSERT_TRUE(*top);
    ASSERT_EQ((*top)->top.size(), 1u);
    EXPECT_EQ((*top)->top[0].value, 12346);
    ASSERT_TRUE((*top)->player);
    EXPECT_EQ((*top)->player->uid, manager().AuthenticatedWithUid());

    auto details = NetworkUtils::MakeRoutineValue<ChampionshipDailyTopHeavyData>();
    // Asks with the uid from the board's row, as the row itself carries no car or cards.
    ended = Run(NetworkUtils::GetTopPlayerHeavyData(board, (*top)->top[0].uid, details));
    ASSERT_TRUE(Pump([&] { return *ended; }));
    ASSERT_TRUE(*details);
    ASSERT_TRUE((*details)->car_data);
    EXPECT_EQ((*details)->car_data->Model, "m1");
    ASSERT_EQ((*details)->ucards.size(), 2u);
    EXPECT_EQ((*details)->ucards[0].Level, 2);
}

TEST_F(NetworkScoresTest, UploadsNeedOnlineSignedInAndAProfileCar) {
    auto car = AddCar(100);
    // Set so that the season upload has something to send, and only the state under test can hold
    // it back.
    User().UpdateExpRank = true;
    application->isOnline = false;
    NetworkUtils::UpdateTopPlayerChampTime("c1", 1.0, car);
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    EXPECT_EQ(manager().QueuedCount(), 0u);

    // Online again, so that being signed out is the one thing left to stop the uploads.
    application->isOnline = true;
    SignOut();
    NetworkUtils::UpdateTopPlayerChampTime("c1", 1.0, car);
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    EXPECT_EQ(manager().QueuedCount(), 0u);
    // A refused call leaves the flag, so the score can still go out later.
    EXPECT_TRUE(User().UpdateExpRank);
}

TEST_F(NetworkScoresTest, SeasonRanksWithoutACarQueueNothingAndKeepTheFlags) {
    // No car has been added, and a score is not sent without one to show beside it.
    User().UpdateExpRank = User().UpdatePvpRank = true;
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    EXPECT_EQ(manager().QueuedCount(), 0u);
    EXPECT_TRUE(User().UpdateExpRank);
    EXPECT_TRUE(User().UpdatePvpRank);
}

TEST_F(NetworkScoresTest, OneSetFlagSendsOneScoreAndIsClearedOnceTheServerHasIt) {
    AddCar(100);
    SetResource("xp", 50);
    User().UpdateExpRank = true;
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    // Six flags exist and one is set, so one request is queued, within the call itself.
    EXPECT_EQ(manager().QueuedCount(), 1u);
    EXPECT_TRUE(User().UpdateExpRank) << "cleared only by the server's answer";
    ASSERT_TRUE(Settled());
    const auto sent = Sent(server.frames(), "UpdateChampionshipRequest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], "exp_season_7");
    EXPECT_EQ(sent[0]["value"], 50);
    EXPECT_EQ(sent[0]["heavy_data"], "");
    EXPECT_FALSE(User().UpdateExpRank);
    // Taken from the game clock, as the record is, so the check does not depend on the day it
    // runs.
    const int season = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    EXPECT_EQ(User().UserProfileData->SeasonRecords.ExperienceParticipated, std::vector<int>{season});

    User().UpdateExpRank = true;
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(User().UserProfileData->SeasonRecords.ExperienceParticipated, std::vector<int>{season})
        << "a season is recorded once";
}

TEST_F(NetworkScoresTest, EverySetFlagSendsItsBoardInOrderAndOnlyTwoCarryDetails) {
    // Two cars tie at 300 and a third has 100: the best car counts 300, the garage 300 + 300 + 100
    // = 700, and the tie goes to the car added first.
    auto best = AddCar(300, "FIRST");
    AddCar(300, "TIED");
    AddCar(100);
    // Every resource has a value of its own, so a score sent to the wrong board shows up.
    SetResource("tournament_points", 11);
    SetResource("league_rating_points", 22);
    SetResource("xp", 33);
    SetResource("pvp_points", 44);
    User().UpdateChampPointsRank = User().UpdateLeaguePRank = User().UpdateCarCogRank = User().UpdateExpRank =
        User().UpdateGarageCogRank = User().UpdatePvpRank = true;
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    ASSERT_TRUE(Settled());

    struct Expected {
        const char* board;
        std::int64_t value;
        bool details;
    };
    // Listed in the order of sending; the loop below compares by position.
    const Expected expected[] = {
        {"ch_points_season_7", 11, false}, {"league_points_season_7", 22, true}, {"car_cog_season_7", 300, true},
        {"exp_season_7", 33, false},       {"garage_cog_season_7", 700, false},  {"pvp_season_7", 44, false},
    };
    const auto sent = Sent(server.frames(), "UpdateChampionshipRequest");
    ASSERT_EQ(sent.size(), std::size(expected));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(expected[i].board);
        EXPECT_EQ(sent[i]["id"], expected[i].board);
        EXPECT_EQ(sent[i]["value"], expected[i].value);
        const json light = json::parse(sent[i]["light_data"].get<std::string>());
        EXPECT_EQ(light["car_short_info"]["number"], "FIRST") << "the first of the best cars";
        // An upload without details still has the field, as an empty string.
        EXPECT_EQ(sent[i]["heavy_data"].get<std::string>().empty(), !expected[i].details);
        if (expected[i].details) {
            auto heavy = SerializeExtensions::Deserialize<SeasonDefaultTopHeavyData>(sent[i]["heavy_data"].get<std::string>());
            ASSERT_TRUE(heavy && heavy->car_data);
            EXPECT_EQ(heavy->car_data->Id, best->Id);
            // Compared as JSON text, the form in which the date travelled.
            EXPECT_EQ(heavy->created->ToJsonText(), User().UserProfileData->Created.ToJsonText());
        }
    }
    for (bool flag : {User().UpdateChampPointsRank, User().UpdateLeaguePRank, User().UpdateCarCogRank,
                      User().UpdateExpRank, User().UpdateGarageCogRank, User().UpdatePvpRank})
        EXPECT_FALSE(flag);
}

TEST_F(NetworkScoresTest, AFlagIsKeptWhenTheUploadFailsOrGoesUnanswered) {
    // One server for both cases: a connection to a server that has just gone could still look open.
    std::atomic<bool> answer{true};
    // The flag is captured by reference and read on the server's thread while the test writes it,
    // hence atomic and declared before the server.
    ScriptedServer scripted(AuthThen([&answer](const std::string& frame) {
        return answer ? AnswerTo(frame, {{"@status", 1}, {"@error", "refused"}}) : std::string();
    }));
    UseServer(scripted.Url());
    // Keeps the unanswered round short: its request ends only by time-out.
    manager().timeoutSeconds = 1;
    AddCar(100);
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "error status" : "no answer");
        answer = answered;
        const std::size_t before = scripted.frames().Count();
        User().UpdateExpRank = true;
        NetworkUtils::UpdateTopPlayerSeasonRanks();
        // Makes sure something reached the server in this round. In the first round that may be
        // just the authentication; Settled then waits for the rest.
        ASSERT_TRUE(Pump([&] { return scripted.frames().Count() > before; }));
        ASSERT_TRUE(Settled());
        // A refusal and a time-out are treated alike: without a good answer the score still counts
        // as unsent.
        EXPECT_TRUE(User().UpdateExpRank);

        // The next call sends it again.
        NetworkUtils::UpdateTopPlayerSeasonRanks();
        // The flag was not set again in between: its being kept is what queues the score a second
        // time.
        EXPECT_EQ(manager().QueuedCount(), 1u);
        // Empties the queue before the reply changes, so that no request of this round meets the
        // next round's behaviour.
        ASSERT_TRUE(Settled());
    }
}

/** @file season_boards_online_test.cpp The season leader board against the game server: a tab's rows, offline, and a finished season's prizes. */
#include <gtest/gtest.h>

#include <algorithm>

#include "competition/leader_item_controllers.h"
#include "competition/leaders_board_dialog_controller.h"
#include "competition/season_rewards_dialog_controller.h"
#include "config/configurations.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "game_store.h"
#include "network_fixture.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/serialize_extensions.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/season_default_top_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/lists/infinite_scroller_controller.h"

using namespace testing_support;

namespace {

// Runs the season leader board dialog against a local game server whose store is a database in a
// temporary folder. The fixture writes three entries straight into that store, so the ranking is
// known before a dialog opens: 200, 150, 100. Loading takes several frames, so a test opens the
// board and pumps until the tab has settled. The finished-season tests open it twice: the first
// opening signs the player in and yields the uid under which their own score is stored, and the
// second brings up the prize dialog. How that dialog is closed decides whether the season leaves
// the profile's list.
constexpr const char* kSeasonConfiguration = R"({
    "Constants": [
        {"id": "currentSeasonNumber", "value": "7"}, {"id": "season_null_day", "value": "01.01.2024"},
        {"id": "season_start_time", "value": "0"}, {"id": "season_duration_weeks", "value": "1"}
    ],
    "Cars": [{"id": "m1", "carClass": "cls_a"}],
    "CarClasses": [{"id": "cls_a"}],
    "Resources": [{"id": "gold", "type": "currency"}, {"id": "crate_giant", "type": "crate"}],
    "Localization": [{"id": "season_title", "eng": "Season {0}"}, {"id": "season_timer", "eng": "Season ends in {0}"}],
    "SeasonRewards": [{"id": "series_rating_points", "prize_top1": ["gold:500"], "prize_top2": ["gold:300", "crate_giant"]}]
})";

// Ends in the same 7 as currentSeasonNumber above; change the two together, or the entries land on
// a board the dialog does not read.
constexpr const char* kBoard = "league_points_season_7";

// Builds the serialized text stored with an entry, from which the board takes the row's name and
// car. The model m1 is the one car in kSeasonConfiguration.
std::string SeasonLight(const std::string& nickname) {
    SeasonDefaultTopLightData light;
    light.nickname = nickname;
    light.car_short_info.model = "m1";
    return SerializeExtensions::Serialize(light);
}

class SeasonBoardsOnlineTest : public OnlineNetworkTest {
protected:
    // The configuration is in place before the templates are registered, and the localization
    // cache is cleared so that texts come from this configuration. Only the first entry spells out
    // std::tuple: the element type is deduced from it, and the other two braced lists convert to
    // it.
    SeasonBoardsOnlineTest() : database((data.path() / "state.sqlite").string()), server(database) {
        UseServer(server.Url());
        GlobalData::Configurations = Configurations::Load(kSeasonConfiguration);
        LocalizationManager::ClearCache();
        LeadersBoardDialogController::RegisterTemplates();
        SeasonRewardsDialogController::RegisterTemplate();
        RewardsController::RegisterTemplates();
        for (auto [uid, value, name] : {std::tuple{"a", 200, "Ann"}, {"b", 150, "Bo"}, {"c", 100, "Cy"}})
            game_server::GameStore(database).UpdateEntry(kBoard, uid, value, 0, SeasonLight(name), "");
    }

    // Returns while the tab is still loading, so callers pump before they read rows. The result is
    // null when the dialog could not be shown.
    LeadersBoardDialogController* Open() {
        auto* board = ui->ShowDialog<LeadersBoardDialogController>(DialogNameConstants::LEADERS_BOARD);
        if (board) board->Initialize(EnumLeadersTab::LeaguePoints);
        return board;
    }
    // Both conditions are needed: offline the preloader also goes away, but the list is never
    // initialised. Scroller 0 belongs to the league points tab.
    static bool Loaded(LeadersBoardDialogController* board) {
        return !board->IsPreloader() && board->infiniteScrollers[0]->IsInit();
    }
    // Looks through all engine objects for a reward dialog that is open, and returns null when
    // there is none. That makes it usable as a pump condition and as a check that no dialog is
    // left.
    SeasonRewardsDialogController* Rewards() {
        for (auto* object : engine().AllObjects())
            if (auto* dialog = object->GetComponent<SeasonRewardsDialogController>(); dialog && dialog->IsOpened())
                return dialog;
        return nullptr;
    }

    // The order of these three members matters: the database path is built from the folder, and
    // the server takes the path. Destruction runs in reverse, so the server goes before the folder
    // holding its file.
    TempFolder data;
    std::string database;
    LocalGameServer server;
};

}  // namespace

TEST_F(SeasonBoardsOnlineTest, ATabShowsItsEntriesTitlesAndThePlayersOwnRow) {
    AddCar(40);
    auto* board = Open();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->IsPreloader()) << "the preloader holds the dialog while the tab loads";
    ASSERT_TRUE(Pump([&] { return Loaded(board); }));
    EXPECT_EQ(board->GetDBTop100Count(EnumLeadersTab::LeaguePoints), 3);
    EXPECT_EQ(board->infiniteScrollers[0]->countVirtualItems, 12) << "three entries and nine titles";
    EXPECT_EQ(board->GetDBUserName(EnumLeadersTab::LeaguePoints, 0), "Ann");
    EXPECT_EQ(board->GetDBLeaguePoints(EnumLeadersTab::LeaguePoints, 1), "150");
    EXPECT_EQ(board->GetDBUserName(EnumLeadersTab::LeaguePoints, 5), "UserName") << "past the entries: the default";
    // Index -1 means the player's own row, which is filled even though the server holds no entry
    // for them.
    EXPECT_EQ(board->GetDBUserName(EnumLeadersTab::LeaguePoints, -1), "Racer");
    EXPECT_EQ(board->GetDBCarDataInfo(EnumLeadersTab::LeaguePoints, -1).cog, 40) << "the player's best car";
    // Places count from 1, so 0 is free to mean unranked.
    EXPECT_EQ(board->GetPlayerNumber(EnumLeadersTab::LeaguePoints), 0) << "the player has no entry yet";
    EXPECT_TRUE(board->playerItems[0]->gameObject().activeSelf());
    // The countdown says whose end it is: the titled season's, not the hub's weekly series.
    EXPECT_EQ(board->timer->text.rfind("Season ends in ", 0), 0u) << board->timer->text;

    // The arrows stop at the season in force; another season changes the title, not the board.
    const int season = board->maxSeason;
    // The board opens on maxSeason, so a step forward must change nothing.
    board->OnClickNextSeason();
    EXPECT_EQ(board->currentSeason, season);
    board->OnClicPrevSeason();
    EXPECT_EQ(board->currentSeason, season - 1);
    EXPECT_EQ(board->GetTabSeasonId(board->currentSeason), kBoard);
    // Raising the lower bound to the season now shown lets one more step back test the stop at
    // that end.
    board->minSeason = season - 1;
    board->OnClicPrevSeason();
    EXPECT_EQ(board->currentSeason, season - 1);
    board->OnTab(1);
    EXPECT_EQ(board->currentSeason, season) << "a tab change returns to the season in force";
    // An index with no tab behind it must leave the board on a real tab.
    board->OnTab(9);
    EXPECT_EQ(board->currentTab, EnumLeadersTab::Cars);
}

TEST_F(SeasonBoardsOnlineTest, OfflineATopCountsAsMissing) {
    // Set before the board opens, because opening starts the load.
    application->isOnline = false;
    auto* board = Open();
    // Loaded would never become true here, so the wait is for the preloader alone.
    ASSERT_TRUE(Pump([&] { return !board->IsPreloader(); }));
    // The extra frames give a late fill the chance to happen; without them the checks below could
    // pass merely by being early.
    Frames(2);
    EXPECT_FALSE(board->dataLeaguePoints.has_value());
    EXPECT_FALSE(board->infiniteScrollers[0]->IsInit());
    EXPECT_FALSE(board->playerItems[0]->gameObject().activeSelf());
}

TEST_F(SeasonBoardsOnlineTest, AFinishedSeasonPaysByTodaysPlaceOnceAndLeavesItsListWithTheGrant) {
    AddCar(40);
    // The player's own entry sits second: the sign-in answers with the player's uid.
    auto first = Open();
    ASSERT_TRUE(Pump([&] { return Loaded(first); }));
    first->Close(false);
    const std::string self = manager().AuthenticatedWithUid();
    ASSERT_FALSE(self.empty());
    // 160 falls between Ann's 200 and Bo's 150, which makes the player second and selects
    // prize_top2.
    game_server::GameStore(database).UpdateEntry(kBoard, self, 160, 0, SeasonLight("Racer"), "");
    const int season = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    // Held by reference, so the later checks see what the dialogs do to the profile's own list.
    auto& records = User().UserProfileData->SeasonRecords;
    // The season before the one in force is finished and can pay; listing it twice checks that
    // both copies go with a single grant.
    records.LeaguePointsParticipated = {season - 1, season - 1};
    const int gold = UserProfileExtensions::GetResource(User(), "gold");

    auto* board = Open();
    // The prize dialog comes up during the board's opening, so the wait is for it and not for the
    // rows.
    ASSERT_TRUE(Pump([&] { return Rewards() != nullptr; }));
    SeasonRewardsDialogController* rewards = Rewards();
    EXPECT_EQ(rewards->place->text, "2");
    EXPECT_EQ(rewards->title->text, "Season " + std::to_string(season - 1));
    // The title names the finished season, while the data carries the number of the season in
    // force.
    EXPECT_EQ(rewards->data.seasonId, season);
    EXPECT_EQ(rewards->data.type, "racing");
    EXPECT_EQ(records.LeaguePointsParticipated.size(), 2u) << "the season stays until its prizes are taken";
    rewards->OnClickOk();
    ASSERT_TRUE(Pump([&] { return Loaded(board); }));
    EXPECT_TRUE(records.LeaguePointsParticipated.empty()) << "a season listed twice is paid once";
    // The place's gold, and the giant crate opened as it was granted: its own gold may add to it.
    EXPECT_GE(UserProfileExtensions::GetResource(User(), "gold"), gold + 300);
    EXPECT_EQ(UserProfileExtensions::GetResource(User(), "crate_giant"), 0);
    EXPECT_EQ(board->GetPlayerNumber(EnumLeadersTab::LeaguePoints), 2);
}

TEST_F(SeasonBoardsOnlineTest, AClosedRewardDialogKeepsTheSeason) {
    auto first = Open();
    ASSERT_TRUE(Pump([&] { return Loaded(first); }));
    first->Close(false);
    // 90 is below Cy's 100, so the player comes fourth.
    game_server::GameStore(database).UpdateEntry(kBoard, manager().AuthenticatedWithUid(), 90, 0, SeasonLight("Racer"), "");
    const int season = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    auto& records = User().UserProfileData->SeasonRecords;
    // Two finished seasons and one still to come: the first two could each bring up a dialog, the
    // last could not.
    records.LeaguePointsParticipated = {season - 2, season - 1, season + 1};
    auto* board = Open();
    ASSERT_TRUE(Pump([&] { return Rewards() != nullptr; }));
    EXPECT_EQ(Rewards()->place->text, "4");
    // Close leaves without taking the prize, unlike OnClickOk in the test above.
    Rewards()->Close(false);
    ASSERT_TRUE(Pump([&] { return Loaded(board); }));
    EXPECT_EQ(records.LeaguePointsParticipated, (std::vector<int>{season - 2, season - 1, season + 1}))
        << "no prize taken, no season removed; the routine ends at the first close";
    // With a second finished season in the list, a routine that carried on would have another
    // dialog open by now.
    EXPECT_EQ(Rewards(), nullptr);
}

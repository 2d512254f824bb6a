/** @file championship_boards_online_test.cpp The daily championship against the game server: an event's top of the day, offline, and the collection of ended results. */
#include <gtest/gtest.h>

#include <algorithm>

#include "competition/championship/championship_dialog_controller.h"
#include "competition/championship/championship_item_controller.h"
#include "competition/championship/championship_leaders_board_dialog_controller.h"
#include "competition/championship/championship_rating_item_controller.h"
#include "competition/championship/championship_templates.h"
#include "competition/championship/new_championship_dialog_controller.h"
#include "competition/season_rewards_dialog_controller.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "game_store.h"
#include "network_fixture.h"
#include "profile/data_model_utils_cards.h"
#include "profile/game_date_time.h"
#include "profile/serialize_extensions.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/championship_daily_top_data.h"
#include "state/localization_manager.h"
#include "ui/default_templates.h"
#include "ui/dialog_name_constants.h"
#include "ui/lists/infinite_scroller_controller.h"
#include "ui/splash_screen_controller.h"

using namespace testing_support;

namespace {

// Events 1 and 2 share slot 1 on day 0 but pay in different currencies, so a grant shows which
// event paid it. Event 3 sits in slot 2 and has no prizes. In the raw string, \n reaches the JSON
// parser as an escape, so the title of event 1 holds a real line break, which the results dialog
// is expected to show as a space: "Night sprint".
constexpr const char* kChampionshipConfiguration = R"({
    "Constants": [{"id": "championship_refresh_time", "value": "5"}, {"id": "season_null_day", "value": "01.01.2024"},
                  {"id": "season_start_time", "value": "0"}, {"id": "season_duration_weeks", "value": "1"}],
    "Cars": [{"id": "m1", "carClass": "cls_a", "active": 1}],
    "CarClasses": [{"id": "cls_a"}],
    "Resources": [{"id": "gold", "type": "currency"}, {"id": "silver", "type": "currency"},
                  {"id": "tournament_points", "type": "currency"}],
    "Localization": [{"id": "sec", "eng": " s"}, {"id": "tournament_over", "eng": "Over"},
                     {"id": "ch_1", "eng": "Night\nsprint"}],
    "Championship": [
        {"id": 1, "slot": 1, "day": 0, "title": "ch_1", "prize_top1": ["gold:100"], "prize_top10": ["gold:50", "tournament_points:60"],
         "prize_top25": ["gold:25"], "prize_top100": ["gold:10"], "prize_top500": ["gold:5"], "prize_top1000": ["gold:1"]},
        {"id": 2, "slot": 1, "day": 0, "title": "ch_2", "prize_top1": ["silver:700"], "prize_top10": ["silver:300"]},
        {"id": 3, "slot": 2, "day": 0, "title": "ch_3"}
    ]
})";

// Builds the serialized player data stored beside a board entry's value. With an empty playsId the
// account id stays unset, and such a row never causes a social details request; the test of the
// request limit relies on this.
std::string ChampionshipLight(const std::string& nickname, const std::string& playsId = "") {
    ChampionshipDailyTopLightData light;
    light.nickname = nickname;
    if (!playsId.empty()) light.sn_account.GPGsId = playsId;
    light.flag = "flag_se";
    light.car_short_info.model = "m1";
    light.car_short_info.cclass = "cls_a";
    light.car_short_info.stars = 2;
    return SerializeExtensions::Serialize(light);
}

// Steps back from a reset to reach earlier championship days: 12 hours before the reset lies in
// the day that has just ended, 36 hours before it in the day before that.
DateTime Before(DateTime t, int hours) { return t - TimeSpan{hours * TimeSpan::TicksPerHour}; }

// Each test gets its own database and local server, with today's board of event 1 already holding
// Ann at 11250 and Bo at 13500. Tests write rows straight into the store and let the dialogs fetch
// them over the network, so a row must be stored before the dialog that should show it asks for
// its board.
class ChampionshipBoardsOnlineTest : public OnlineNetworkTest {
protected:
    // The configuration is loaded before anything that reads it: the templates, the localized
    // texts and the reset time. Clearing the localization cache keeps texts of an earlier
    // configuration from being used here.
    ChampionshipBoardsOnlineTest() : database((data.path() / "state.sqlite").string()), server(database) {
        UseServer(server.Url());
        GlobalData::Configurations = Configurations::Load(kChampionshipConfiguration);
        LocalizationManager::ClearCache();
        ChampionshipTemplates::Register();
        SeasonRewardsDialogController::RegisterTemplate();
        RewardsController::RegisterTemplates();
        // Today's boards are keyed by this moment, so it is taken once and used for the seeding
        // here and for the tests' later writes.
        reset = GameDateTime::GetLastDayChampionshipResetTime();
        // The championship was looked at today: the views see no day change.
        User().UserProfileData->ChampionshipLastUpdate = GameDateTime::UtcNow();
        // The first element fixes the tuple type for the whole list, which is why the second can
        // be a bare brace list. Values are in milliseconds, and the lower one leads: 11250 is
        // shown as "11.250 s".
        for (auto [uid, value, name] : {std::tuple{"a", 11250, "Ann"}, {"b", 13500, "Bo"}})
            game_server::GameStore(database).UpdateEntry(Board(1, reset), uid, value, 0, ChampionshipLight(name), "");
        EventManager::AddEventListener("UPDATE_SEASON_OR_CHAMPIONSHIP", Handler());
    }
    // The event manager outlives the test object, so a handler left registered would call into a
    // destroyed fixture.
    ~ChampionshipBoardsOnlineTest() override { EventManager::RemoveEventListener("UPDATE_SEASON_OR_CHAMPIONSHIP", Handler()); }

    // Built anew on each call from the same object and method, so that the handler passed for
    // removal matches the one that was added.
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &ChampionshipBoardsOnlineTest::OnUpdate); }
    void OnUpdate(Events::Event&) { ++updates; }

    // The day has to be a reset time, not just a moment within the day. Callers starting from an
    // entry's start time therefore pass it through GetLastDayChampionshipResetTime first.
    static std::string Board(int id, DateTime day) { return DataModelUtils::GetChampionshipDailyTopId(std::to_string(id), day); }
    /// Signs in at the server through a board, so that the player's uid is known.
    std::string OwnUid() {
        // The uid is read only once the board's data has arrived, because that answer proves the
        // sign-in has happened. Tests that store rows for the player call this first and stop if
        // the result is empty.
        auto* board = Open(0);
        EXPECT_TRUE(Pump([&] { return board->Board()->data.has_value(); }));
        board->Close(false);
        return manager().AuthenticatedWithUid();
    }
    // Takes a zero-based index into the configured events, not an event id: Open(0) shows event 1.
    // Returns null if the dialog could not be shown.
    ChampionshipLeadersBoardDialogController* Open(std::size_t event) {
        auto* board = ui->ShowDialog<ChampionshipLeadersBoardDialogController>(DialogNameConstants::CHAMPIONSHIP_LEADERS_BOARD);
        if (board) board->Initialize(GlobalData::Configurations->Championship[event]);
        return board;
    }
    // Writes the player's local record of a run, with the time in seconds while the boards count
    // milliseconds: 12.5 here goes with 12500 there. A time of 0 stands for a run without a
    // result. Records are keyed by event id, so a second call for the same event replaces the
    // first.
    void Entry(int id, DateTime start, float time) {
        DataModel::ChampionshipSaveData save(start);
        save.time = time;
        User().UserProfileData->ChampionshipSave[std::to_string(id)] = save;
    }
    // Searches every object in the engine, so it finds a card only after the championship dialog
    // has had frames to build it; until then the result is null.
    ChampionshipItemController* Card(int id) {
        for (auto* object : engine().AllObjects())
            if (auto* card = object->GetComponent<ChampionshipItemController>(); card && card->usingMarkerNew && card->id == std::to_string(id))
                return card;
        return nullptr;
    }
    // Dialogs that are no longer open are skipped, so after one results dialog closes this gives
    // null until the next one opens.
    SeasonRewardsDialogController* Rewards() {
        for (auto* object : engine().AllObjects())
            if (auto* dialog = object->GetComponent<SeasonRewardsDialogController>(); dialog && dialog->IsOpened()) return dialog;
        return nullptr;
    }

    // Two ended entries of slot 1 collected from its card, one results dialog after the other;
    // the first confirmed with OK or closed without it.
    void CollectTwoEndedEntriesInTurn(bool confirmFirst = true) {
        AddCar(40);
        // Rows count as the player's own only when stored under this uid, so it has to be known
        // before the boards are filled.
        const std::string self = OwnUid();
        ASSERT_FALSE(self.empty());
        // Both of slot 1: event 1 ended yesterday at place 2, event 2 the day before at place 1.
        const DateTime yesterday = Before(reset, 12);
        const DateTime earlier = Before(reset, 36);
        auto store = game_server::GameStore(database);
        // The key is derived from the entry's start time, so the rows land on the board of the day
        // the run belongs to and not on today's.
        const std::string board1 = Board(1, GameDateTime::GetLastDayChampionshipResetTime(yesterday));
        // Cy's 12000 beats the player's 12500, which makes the player second and selects
        // prize_top10 of event 1: 50 gold and 60 tournament points. On the board of event 2 the
        // player is alone, so place 1 selects prize_top1: 700 silver.
        store.UpdateEntry(board1, "c", 12000, 0, ChampionshipLight("Cy"), "");
        store.UpdateEntry(board1, self, 12500, 0, ChampionshipLight("Racer"), "");
        store.UpdateEntry(Board(2, GameDateTime::GetLastDayChampionshipResetTime(earlier)), self, 75500, 0, ChampionshipLight("Racer"), "");
        Entry(1, yesterday, 12.5f);
        Entry(2, earlier, 75.5f);
        // The balances are noted before the collection, as the checks below compare differences
        // and do not depend on what the profile starts with.
        const int gold = UserProfileExtensions::GetResource(User(), "gold");
        const int silver = UserProfileExtensions::GetResource(User(), "silver");

        ui->ShowDialog<ChampionshipDialogController>(DialogNameConstants::CHAMPIONSHIP);
        Frames(2);
        ASSERT_NE(Card(1), nullptr);
        ASSERT_EQ(Card(1)->type, EnumChampionshipItemType::Complete);
        Card(1)->OnClick();
        ASSERT_TRUE(Pump([&] { return Rewards() != nullptr; }));
        SeasonRewardsDialogController* first = Rewards();
        // The order of the two collections is left open. The places tell them apart: place 2 can
        // only be event 1 and place 1 only event 2, so the place of the first dialog gives the key
        // of its entry.
        const int firstPlace = static_cast<int>(first->data.place);
        const std::string firstKey = firstPlace == 2 ? "1" : "2";
        // Showing the results must not remove anything yet; both entries are still there until a
        // dialog is confirmed.
        EXPECT_TRUE(User().UserProfileData->ChampionshipSave.contains("2") && User().UserProfileData->ChampionshipSave.contains("1"));
        if (confirmFirst) first->OnClickOk();
        else first->Close(false);
        EXPECT_EQ(User().UserProfileData->ChampionshipSave.contains(firstKey), !confirmFirst)
            << "an entry leaves with its grant only";

        // The second opens once the first has closed, from its own day's board.
        ASSERT_TRUE(Pump([&] { return Rewards() != nullptr && Rewards()->data.place != firstPlace; }));
        SeasonRewardsDialogController* second = Rewards();
        // The second dialog must show the other event's time. If the first was event 1 at place 2,
        // this one is event 2, whose 75500 reads "75.500 s".
        EXPECT_EQ(second->data.resultValue, firstPlace == 2 ? "75.500 s" : "12.500 s");
        second->OnClickOk();
        EXPECT_EQ(User().UserProfileData->ChampionshipSave.size(), confirmFirst ? 0u : 1u);
        // Each event pays only when its own dialog was confirmed.
        const auto paid = [&](const char* key) { return confirmFirst || firstKey != key; };
        EXPECT_EQ(UserProfileExtensions::GetResource(User(), "gold"), gold + (paid("1") ? 50 : 0)) << "prize_top10 of event 1";
        EXPECT_EQ(UserProfileExtensions::GetResource(User(), "silver"), silver + (paid("2") ? 700 : 0)) << "prize_top1 of event 2";
        if (confirmFirst)
            EXPECT_TRUE(Pump([&] { return Card(1)->type != EnumChampionshipItemType::Complete; })) << "the card takes its state anew";
        else
            EXPECT_EQ(Card(1)->type, EnumChampionshipItemType::Complete) << "the entry kept waits on the card";
    }

    // Declared before the database path and the server because both are built from it in this
    // order. Destruction runs in reverse, so the server is gone before the folder that holds its
    // database.
    TempFolder data;
    std::string database;
    LocalGameServer server;
    // The latest daily reset, which is where the current championship day begins. Entries started
    // before it have ended.
    DateTime reset;
    // Counts the season or championship update events raised during the test.
    int updates = 0;
};

}  // namespace

// The scroller's item count includes six title rows, so two entries give 8 items and three give 9.
// Index -1 addresses the player's own row, and player number 0 means that the player is not on the
// board.
TEST_F(ChampionshipBoardsOnlineTest, TheDaysTopListsItsRowsTitlesAndThePlayersOwnRow) {
    AddCar(40);
    const std::string self = OwnUid();
    ASSERT_FALSE(self.empty());
    auto* board = Open(0);
    ASSERT_TRUE(Pump([&] { return !board->IsPreloader() && board->infiniteScroller->IsInit(); }));
    // This reference belongs to the first showing of the board. After the close and reopening
    // below, the rows are read through the dialog again.
    const ChampionshipBoardAccessors& rows = *board->Board();
    EXPECT_EQ(rows.GetDBTop100Count(), 2);
    EXPECT_EQ(board->infiniteScroller->countVirtualItems, 8) << "two rows and six titles, no own entry";
    EXPECT_EQ(rows.GetDBUserName(0), "Ann");
    EXPECT_EQ(rows.GetDBTime(0), "11.250 s");
    EXPECT_EQ(rows.GetDBTime(1), "13.500 s");
    EXPECT_EQ(rows.GetDBUserName(5), "UserName") << "past the rows: the defaults";
    EXPECT_EQ(rows.GetDBTime(5), "0");
    EXPECT_EQ(rows.GetDBLevel(5), "1");
    EXPECT_EQ(rows.GetDBUserName(-1), "Racer") << "the player without an entry";
    EXPECT_EQ(rows.GetPlayerNumber(), 0);
    EXPECT_FALSE(board->ratingPlayerItem->gameObject().activeSelf()) << "no own entry, no own row";
    EXPECT_EQ(board->Users()->size(), 2u);
    board->Close(false);

    // Behind both: the player's row is third, in the list.
    game_server::GameStore(database).UpdateEntry(Board(1, reset), self, 20000, 0, ChampionshipLight("Racer"), "");
    board = Open(0);
    ASSERT_TRUE(Pump([&] { return !board->IsPreloader() && board->infiniteScroller->IsInit(); }));
    // 20000 is slower than both 11250 and 13500, hence place 3.
    EXPECT_EQ(board->Board()->GetPlayerNumber(), 3);
    EXPECT_EQ(board->infiniteScroller->countVirtualItems, 9);
    EXPECT_TRUE(board->ratingPlayerItem->gameObject().activeSelf());
    EXPECT_EQ(board->ratingPlayerItem->timeText->text, "20.000 s");
}

TEST_F(ChampionshipBoardsOnlineTest, OfflineATopCountsAsMissing) {
    // Going offline comes before any request, so this test never signs in and has no uid.
    application->isOnline = false;
    auto* board = Open(0);
    ASSERT_TRUE(Pump([&] { return !board->IsPreloader(); }));
    Frames(2);
    EXPECT_FALSE(board->Board()->data.has_value());
    EXPECT_FALSE(board->infiniteScroller->IsInit());
    EXPECT_FALSE(board->ratingPlayerItem->gameObject().activeSelf());
    board->Close(false);

    // An ended entry waits: the collection ends keeping it.
    AddCar(40);
    // Started two hours before the reset, so its day is over and its results are due.
    Entry(1, Before(reset, 2), 12.5f);
    auto* dialog = ui->ShowDialog<ChampionshipDialogController>(DialogNameConstants::CHAMPIONSHIP);
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    ASSERT_NE(Card(1), nullptr);
    EXPECT_EQ(Card(1)->type, EnumChampionshipItemType::Complete);
    // The collection is run directly rather than through a click, so that the test can wait for
    // its end. The absence of a results dialog means something only after that.
    auto done = Run(Card(1)->GetPlayerFinishResults());
    ASSERT_TRUE(Pump([&] { return *done; }));
    EXPECT_EQ(Rewards(), nullptr);
    EXPECT_TRUE(User().UserProfileData->ChampionshipSave.contains("1"));
}

TEST_F(ChampionshipBoardsOnlineTest, AnEndedEntryIsPaidByItsPlaceAndLeavesWithTheGrant) {
    AddCar(40);
    const std::string self = OwnUid();
    ASSERT_FALSE(self.empty());
    // Event 1 ended yesterday at place 2; event 2 ran today; event 3, of another slot, ended without a time.
    const DateTime yesterday = Before(reset, 12);
    auto store = game_server::GameStore(database);
    store.UpdateEntry(Board(1, GameDateTime::GetLastDayChampionshipResetTime(yesterday)), "c", 12000, 0, ChampionshipLight("Cy"), "");
    store.UpdateEntry(Board(1, GameDateTime::GetLastDayChampionshipResetTime(yesterday)), self, 12500, 0, ChampionshipLight("Racer"), "");
    Entry(1, yesterday, 12.5f);
    // Started after the last reset, so this entry has not ended and must not be collected with
    // event 1.
    Entry(2, GameDateTime::UtcNow(), 30);
    Entry(3, Before(reset, 3), 0);
    const int gold = UserProfileExtensions::GetResource(User(), "gold");

    auto* dialog = ui->ShowDialog<ChampionshipDialogController>(DialogNameConstants::CHAMPIONSHIP);
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    ASSERT_NE(Card(1), nullptr);
    EXPECT_FALSE(User().UserProfileData->ChampionshipSave.contains("3")) << "an ended entry without a time goes";
    // Dropping the entry without a time happens while the dialog opens and is announced by the
    // update event.
    EXPECT_GE(updates, 1);
    EXPECT_EQ(Card(1)->type, EnumChampionshipItemType::Complete);
    EXPECT_EQ(Card(2)->type, EnumChampionshipItemType::Complete) << "though it shows today's event of the slot";

    Card(1)->OnClick();
    ASSERT_TRUE(Pump([&] { return Rewards() != nullptr; }));
    SeasonRewardsDialogController* first = Rewards();
    EXPECT_EQ(first->data.place, 2);
    EXPECT_EQ(first->data.resultValue, "12.500 s");
    EXPECT_EQ(first->data.resultIcon, "i_time");
    EXPECT_EQ(first->data.title, "Over");
    // The line break in the configured title has become a space.
    EXPECT_EQ(first->data.subTitle, "Night sprint");
    EXPECT_EQ(first->resourceFor, "tournamentLeadersBoard");
    ASSERT_EQ(first->data.prizes.size(), 2u) << "prize_top10 pays place 2";
    EXPECT_TRUE(User().UserProfileData->ChampionshipSave.contains("1")) << "the entry stays until the player confirms";
    first->OnClickOk();
    EXPECT_FALSE(User().UserProfileData->ChampionshipSave.contains("1"));
    EXPECT_EQ(UserProfileExtensions::GetResource(User(), "gold"), gold + 50);
    // Compared with the full amount and not a difference: the profile starts without tournament
    // points, so the 60 from prize_top10 is all there is.
    EXPECT_EQ(UserProfileExtensions::GetResource(User(), "tournament_points"), 60);
}

TEST_F(ChampionshipBoardsOnlineTest, ACardWithTodaysTimeShowsThePlaceOnItsEventsBoard) {
    // A later session: the entry of today's run is all the card has; its place comes from the
    // event's own board of the day.
    AddCar(40);
    const std::string self = OwnUid();
    ASSERT_FALSE(self.empty());
    // 12000 falls between Ann's 11250 and Bo's 13500, so the expected place is 2.
    game_server::GameStore(database).UpdateEntry(Board(1, reset), self, 12000, 0, ChampionshipLight("Racer"), "");
    Entry(1, GameDateTime::UtcNow(), 12.0f);
    ui->ShowDialog<ChampionshipDialogController>(DialogNameConstants::CHAMPIONSHIP);
    Frames(2);
    ChampionshipItemController* card = Card(1);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Pump([&] { return !card->preloader->activeSelf(); })) << "the place request never answered";
    EXPECT_EQ(card->currentPosition->text, "2") << "behind Ann, ahead of Bo";
}

TEST_F(ChampionshipBoardsOnlineTest, AResultsDialogClosedWithoutOkKeepsTheEntry) {
    AddCar(40);
    const std::string self = OwnUid();
    ASSERT_FALSE(self.empty());
    const DateTime earlier = Before(reset, 36);
    // The player is alone on this board, so closing without OK leaves a real prize of 700 silver
    // unpaid, and the unchanged balance below proves something.
    game_server::GameStore(database).UpdateEntry(Board(2, GameDateTime::GetLastDayChampionshipResetTime(earlier)), self, 75500,
                                                 0, ChampionshipLight("Racer"), "");
    Entry(2, earlier, 75.5f);
    const int silver = UserProfileExtensions::GetResource(User(), "silver");
    ui->ShowDialog<ChampionshipDialogController>(DialogNameConstants::CHAMPIONSHIP);
    Frames(2);
    ASSERT_NE(Card(2), nullptr);
    Card(2)->OnClick();
    ASSERT_TRUE(Pump([&] { return Rewards() != nullptr; }));
    EXPECT_EQ(Rewards()->data.place, 1) << "the board of the day the entry started in";
    EXPECT_EQ(Rewards()->data.resultValue, "75.500 s") << "whole minutes are kept";
    Rewards()->Close(false);
    // A few frames let anything set off by the close run first; a late grant or removal would
    // otherwise go unnoticed.
    Frames(3);
    EXPECT_TRUE(User().UserProfileData->ChampionshipSave.contains("2"));
    EXPECT_EQ(UserProfileExtensions::GetResource(User(), "silver"), silver);
}

TEST_F(ChampionshipBoardsOnlineTest, AtTheResetTheBoardClosesAndTheDayChangeIsTaken) {
    // Replaces the current time set by the fixture with one before the reset, so that the open
    // board finds a day change and closes by itself.
    User().UserProfileData->ChampionshipLastUpdate = Before(reset, 1);
    auto* board = Open(0);
    ASSERT_NE(board, nullptr);
    auto closed = std::make_shared<std::any>();
    auto done = Run(board->Wait(closed));
    ASSERT_TRUE(Pump([&] { return *done; }));
    // The wait stores the dialog's close result here. The cast throws if the result is anything
    // but a bool, so the type is checked along with the value.
    EXPECT_FALSE(std::any_cast<bool>(*closed));
    EXPECT_GE(User().UserProfileData->ChampionshipLastUpdate, reset);
}

TEST_F(ChampionshipBoardsOnlineTest, TheNoticeLeadsToTheChampionship) {
    auto* notice = ui->ShowDialog<NewChampionshipDialogController>(DialogNameConstants::NEW_CHAMPIONSHIP_DIALOG);
    ASSERT_NE(notice, nullptr);
    auto closed = std::make_shared<std::any>();
    // The wait starts before the click so that it is already there to receive the close result.
    auto done = Run(notice->Wait(closed));
    notice->OnClickNext();
    ASSERT_TRUE(Pump([&] { return *done; }));
    EXPECT_TRUE(std::any_cast<bool>(*closed));
    EXPECT_FALSE(User().UserProfileData->newChampionshipDialogUpdate.IsUnset());
    bool open = false;
    for (auto* object : engine().AllObjects())
        if (auto* dialog = object->GetComponent<ChampionshipDialogController>(); dialog && dialog->IsOpened()) open = true;
    EXPECT_TRUE(open);
}

TEST_F(ChampionshipBoardsOnlineTest, TwoEndedEntriesOfASlotAreCollectedInTurn) { CollectTwoEndedEntriesInTurn(); }

// The first dialog closed without OK keeps its entry, and the second still follows.
TEST_F(ChampionshipBoardsOnlineTest, TwoEndedEntriesOfASlotAreCollectedInTurnWhenTheFirstIsClosedWithoutOk) {
    CollectTwoEndedEntriesInTurn(false);
}

// As in the game: the splash covers each board request and fades while the results dialog opens.
TEST_F(ChampionshipBoardsOnlineTest, TwoEndedEntriesOfASlotAreCollectedInTurnBehindTheSplash) {
    DefaultTemplates::Register();
    // The template has to be registered before it can be instantiated, and the splash has to exist
    // before the collection starts for it to cover the board requests.
    ASSERT_TRUE(ResourcesManager::InstantiateTemplate(nullptr, "Ui/SplashScreen"));
    ASSERT_TRUE(SplashScreenController::IsInstantiated());
    CollectTwoEndedEntriesInTurn();
}

TEST_F(ChampionshipBoardsOnlineTest, AtMostFiveSocialRequestsAreInFlight) {
    // The times 20000 to 20011 place these twelve behind Ann and Bo in the order of i, and their
    // account ids make each of them a row whose details are requested.
    for (int i = 0; i < 12; ++i)
        game_server::GameStore(database).UpdateEntry(Board(1, reset), "u" + std::to_string(i), 20000 + i, 0,
                                                     ChampionshipLight("P" + std::to_string(i), "g-" + std::to_string(i)), "");
    // The answers are held back until the test gives them.
    struct Held {
        std::function<void(const std::string&)> name;
        std::function<void(std::shared_ptr<engine::Texture2D>)> picture;
    };
    // Shared with the replacement function, which keeps the list alive for as long as it is
    // installed itself.
    auto held = std::make_shared<std::vector<Held>>();
    // Stays null while the board is being opened, since its pointer is known only afterwards; the
    // replacement function therefore tests it before counting.
    ChampionshipLeadersBoardDialogController* current = nullptr;
    int most = 0;
    const auto saved = ChampionshipLeadersBoardDialogController::requestUserDetails;
    ChampionshipLeadersBoardDialogController::requestUserDetails =
        [held, &current, &most](const DataModel::SocialAccountsData&, std::function<void(const std::string&)> name,
                              std::function<void(std::shared_ptr<engine::Texture2D>)> picture) {
            held->push_back({std::move(name), std::move(picture)});
            if (current) most = std::max(most, current->RequestsInFlight());
        };
    // Puts the static request function back even when an ASSERT leaves the test early. Being
    // declared after the locals that the replacement captures by reference, it is destroyed before
    // them, so the replacement is uninstalled while they still exist.
    struct Restore {
        ChampionshipLeadersBoardDialogController::DetailsRequest saved;
        ~Restore() { ChampionshipLeadersBoardDialogController::requestUserDetails = saved; }
    } restore{saved};

    auto* board = Open(0);
    ASSERT_NE(board, nullptr);
    current = board;
    ASSERT_TRUE(Pump([&] { return held->size() == 5; }));
    // Reaching five requests does not show that they stop there; the extra frames give a sixth the
    // chance to appear.
    Frames(5);
    EXPECT_EQ(held->size(), 5u) << "the sixth waits for an answer";
    EXPECT_EQ(board->RequestsInFlight(), 5);
    std::size_t answered = 0;
    // Answers up to n of the waiting requests, oldest first, calling both callbacks of each. It
    // stops at the end of the list, so asking for more than are waiting does no harm.
    auto answer = [&](std::size_t n) {
        for (std::size_t k = 0; k < n && answered < held->size(); ++k, ++answered) {
            (*held)[answered].name("Named" + std::to_string(answered));
            (*held)[answered].picture(nullptr);
        }
    };
    // Five in flight less two answered leaves three, as new requests do not start within the
    // answer itself. They follow in later frames and bring the total ever made to seven.
    answer(2);
    EXPECT_EQ(board->RequestsInFlight(), 3);
    ASSERT_TRUE(Pump([&] { return held->size() == 7; }));
    Frames(3);
    EXPECT_EQ(held->size(), 7u);
    // Each round answers up to three and waits for the freed places to be taken again, until
    // twelve requests have been made. The answered count goes 2, 5, 8, 11, 12 while the requests
    // made go 7, 10, 12 and stay there.
    while (answered < 12) {
        answer(3);
        Pump([&] { return held->size() == std::min<std::size_t>(12, answered + 5) || held->size() == 12; });
    }
    EXPECT_EQ(held->size(), 12u) << "every row with an account is asked for once";
    EXPECT_EQ(board->RequestsInFlight(), 0);
    EXPECT_LE(most, 5);
    ASSERT_TRUE(board->Board());
    // Ann and Bo lead without accounts; the twelve follow in order.
    ASSERT_EQ(board->Board()->users.size(), 14u);
    // This field holds the name brought by the details request and not the nickname of the entry,
    // so it is empty for Ann, who has no account. Row 13 is the last of the twelve and got the
    // last answer.
    EXPECT_EQ(board->Board()->users[0].userName, "");
    EXPECT_EQ(board->Board()->users[13].userName, "Named11");
}

TEST_F(ChampionshipBoardsOnlineTest, TheDebugRefreshShowsTodaysResultAndKeepsTheEntries) {
    AddCar(40);
    const std::string self = OwnUid();
    ASSERT_FALSE(self.empty());
    game_server::GameStore(database).UpdateEntry(Board(1, reset), self, 12000, 0, ChampionshipLight("Racer"), "");
    Entry(1, GameDateTime::UtcNow(), 12.0f);
    auto* board = Open(0);
    ASSERT_TRUE(Pump([&] { return !board->IsPreloader(); }));
    board->OnClickDebugRefresh();
    // Frames are given before checking that nothing opened, as a results dialog would appear only
    // after its board was fetched.
    Frames(3);
    EXPECT_EQ(Rewards(), nullptr) << "only in debug mode";

    GlobalData::IsDebug = true;
    board->OnClickDebugRefresh();
    ASSERT_TRUE(Pump([&] { return Rewards() != nullptr; }));
    EXPECT_EQ(Rewards()->data.place, 2) << "behind Ann on today's board";
    EXPECT_EQ(Rewards()->data.resultValue, "12.000 s");
    EXPECT_EQ(Rewards()->data.subTitle, "Night sprint");
    EXPECT_EQ(Rewards()->data.prizes.size(), 2u);
    // Taken before the close, so that only an update raised by closing this dialog ends the wait.
    const int before = updates;
    Rewards()->Close(false);
    ASSERT_TRUE(Pump([&] { return updates > before; }));
    // The run belongs to the current day, so looking at its result early must not use up the
    // entry.
    EXPECT_TRUE(User().UserProfileData->ChampionshipSave.contains("1"));
    GlobalData::IsDebug = false;
}

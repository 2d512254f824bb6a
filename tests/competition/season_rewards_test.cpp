/** @file season_rewards_test.cpp A finished top's reward dialog: what it shows, what it grants and in which order; the new-season notice; the board's tabs offline. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "competition/leaders_board_dialog_controller.h"
#include "competition/new_season_dialog_controller.h"
#include "competition/season_rewards_dialog_controller.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/rewards_controller.h"
#include "engine/ui/graphic.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"

namespace {

// Just enough configuration for these dialogs. Both crates exist as resources, and the one
// LeagueCrates row gives crate_giant its 50 of money, which the OK test later sees as
// "silver+50@crate". The prize id "nothing_like_it" is left out on purpose so that the unknown-id
// path runs. The single text, "Results", is what an empty title falls back to.
constexpr const char* kRewardsConfiguration = R"({
    "Constants": [{"id": "currentSeasonNumber", "value": "1"}, {"id": "season_null_day", "value": "01.01.2024"},
                  {"id": "season_start_time", "value": "0"}, {"id": "season_duration_weeks", "value": "4"}],
    "Resources": [{"id": "gold", "type": "currency"}, {"id": "silver", "type": "currency"},
                  {"id": "crate_gold", "type": "crate"}, {"id": "crate_giant", "type": "crate"}],
    "LeagueCrates": [{"leagueIndex": 1, "type": "giant", "id": "crate_giant_1", "resourceId": "crate_giant", "money": 50}],
    "Localization": [{"id": "championship_result", "eng": "Results"}]
})";

/// What the bus carried, in order: credits as "id+amount@source", and the other events by name.
class BusLog {
public:
    // Subscribes one handler to the four ids in kIds, so an event with another id, such as
    // CLOSE_ALL_DIALOGS, leaves no entry. Create the log after the setup whose events should not
    // count.
    BusLog() {
        for (const char* id : kIds) EventManager::AddEventListener(id, Events::EventHandler::Bind(this, &BusLog::On));
    }
    // Handlers are bound to this object, which lives on a test's stack, so they must go before it
    // does. Otherwise a later dispatch would call into a dead object.
    ~BusLog() {
        for (const char* id : kIds) EventManager::RemoveEventListener(id, Events::EventHandler::Bind(this, &BusLog::On));
    }
    // A copy would have a different address from the one the handlers are bound to: it would hear
    // nothing, and its destructor would try to remove listeners that were never added.
    BusLog(const BusLog&) = delete;
    BusLog& operator=(const BusLog&) = delete;

    std::vector<std::string> entries;
    // Full copies of the analytics events, since an entry in the list above holds just the word
    // "analytics". The two lists grow together, so the n-th "analytics" entry belongs to element n
    // here.
    std::vector<LogAppBasicEvent> analytics;

private:
    static constexpr const char* kIds[] = {ProfileResourcesChangedEvent::ID, LogAppBasicEvent::ID, "SAVE_GAME", "RATE_US"};
    void On(Events::Event& e) {
        // The typed events are tried first because they carry details worth recording; what falls
        // through, SAVE_GAME and RATE_US, is identified by its type string. The amount is the
        // difference between the new and old balance, so a credit from 0 to 300 reads
        // "gold+300@..." and a spend would show a negative number.
        if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e)) {
            entries.push_back(change->ResourceId() + "+" + std::to_string(change->Current() - change->Previous()) + "@" +
                              change->Source());
        } else if (auto* event = dynamic_cast<LogAppBasicEvent*>(&e)) {
            analytics.push_back(*event);
            entries.push_back("analytics");
        } else {
            entries.push_back(e.Type());
        }
    }
};

// Fixture for the reward dialog, the notice and the board. The constructor fills the process-wide
// GlobalData and registers the dialog templates, the helpers open dialogs and query the result,
// and the destructor clears the globals so that the next test starts from nothing.
class SeasonRewardsTest : public ui_testing::UiTest {
protected:
    SeasonRewardsTest() {
        GlobalData::Configurations = Configurations::Load(kRewardsConfiguration);
        GlobalData::UserProfile = std::make_shared<UserData>();
        LocalizationManager::ClearCache();
        RewardsController::RegisterTemplates();
        SeasonRewardsDialogController::RegisterTemplate();
        NewSeasonDialogController::RegisterTemplate();
        // A bare DialogController is enough for the sign-in alert, because the notice test looks
        // for the alert's object by name and never calls into it.
        engine::ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_SOCIAL_LOG_IN,
                                     [](engine::GameObject& root) { root.AddComponent<DialogController>(); });
        // Logged searches the whole console log, so a line left by an earlier test would otherwise
        // satisfy it.
        Console::Clear();
    }
    ~SeasonRewardsTest() override {
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        GlobalData::IsDebug = false;
        LocalizationManager::ClearCache();
    }

    // Shows the dialog first and then hands it the record, the tag that decides the credit's
    // source, and the optional step to run once the prizes are granted. Returns null if the dialog
    // could not be shown.
    SeasonRewardsDialogController* Open(const SeasonCompleteDialogData& record, const std::string& tag,
                                        std::function<void()> onGranted = {}) {
        auto* dialog = ui->ShowDialog<SeasonRewardsDialogController>(DialogNameConstants::SEASON_COMPLETE_REWARDS);
        if (dialog) dialog->Initialize(record, tag, std::move(onGranted));
        return dialog;
    }
    int Amount(const char* id) { return UserProfileExtensions::GetResource(*GlobalData::UserProfile, id); }
    // Matches part of an object's name and skips objects already marked for destruction, so a
    // dialog that is closing no longer counts as present.
    bool Named(const std::string& part) {
        for (auto* object : engine().AllObjects())
            if (object->name().find(part) != std::string::npos && !object->IsPendingDestroy()) return true;
        return false;
    }
    static bool Logged(const std::string& part) {
        for (const auto& e : Console::GetFullConsoleLog())
            if (e.Text.find(part) != std::string::npos) return true;
        return false;
    }
};

// A record that exercises the prize rules at once: two crates with currency between and after
// them, plus an id the configuration lacks. The title says 39 while seasonId is 40, so the
// analytics check can tell which of the two is reported.
SeasonCompleteDialogData Record() {
    SeasonCompleteDialogData record;
    record.title = "Season 39";
    record.type = "racing";
    record.seasonId = 40;
    record.place = 2;
    record.resultValue = "150";
    record.prizes = {{"crate_gold", 1}, {"gold", 300}, {"nothing_like_it", 5}, {"crate_giant", 1}, {"silver", 20}};
    return record;
}

}  // namespace

TEST_F(SeasonRewardsTest, ShowsTheRecordAndAnEmptyTitleReadsAsTheResultsWord) {
    SeasonCompleteDialogData record = Record();
    record.title.clear();
    auto* dialog = Open(record, "leadersBoard");
    ASSERT_NE(dialog, nullptr);
    // "Results" is the championship_result text from the test configuration, used because the
    // title is empty.
    EXPECT_EQ(dialog->title->text, "Results");
    EXPECT_EQ(dialog->subTitle->text, "");
    EXPECT_EQ(dialog->place->text, "2");
    EXPECT_EQ(dialog->result->text, "150");
    // Five prizes give five children: even the id missing from the configuration gets its place in
    // the dialog, and is rejected only when credited.
    EXPECT_EQ(dialog->prizesParent->children().size(), record.prizes.size());
}

TEST_F(SeasonRewardsTest, OkCreditsOnceTheLastCrateAfterTheRestThenReportsSavesAndAsksForARating) {
    BusLog bus;
    bool granted = false;
    std::vector<std::string> atGrant;
    // Copies the log at the moment the caller's step runs, which fixes its place among the events
    // rather than just proving that it ran.
    auto* dialog = Open(Record(), "leadersBoard", [&] {
        granted = true;
        atGrant = bus.entries;
    });
    ASSERT_NE(dialog, nullptr);
    // Both clicks come before a frame passes, so the dialog itself must remember that it has paid;
    // it cannot rely on being gone by the second click.
    dialog->OnClickOk();
    dialog->OnClickOk();
    Frames(1);

    // The last crate opens after the other prizes: its dialog credits its loot and saves at once.
    EXPECT_EQ(bus.entries, (std::vector<std::string>{"gold+300@leadersboard", "silver+20@leadersboard", "analytics",
                                                     "silver+50@crate", "analytics", "analytics", "SAVE_GAME",
                                                     "SAVE_GAME", "RATE_US"}))
        << "only the last crate, after the other prizes; a second OK pays nothing";
    // Crates are not added to the balance as resources. The last one, crate_giant, is opened in a
    // dialog, and crate_gold leaves no trace in the log.
    EXPECT_EQ(Amount("crate_gold"), 0);
    EXPECT_EQ(Amount("crate_giant"), 0);
    EXPECT_TRUE(granted);
    // Seven entries are gold, silver, the claim, the crate's silver, its two analytics events and
    // its save. The season's own SAVE_GAME and RATE_US follow the callback, so changes the caller
    // makes there precede that save.
    EXPECT_EQ(atGrant.size(), 7u) << "the caller's step comes after the credits, before the season's save";
    EXPECT_TRUE(Logged("Not found resource id: nothing_like_it in Config"));
    // The claim, then the crate's own two.
    ASSERT_EQ(bus.analytics.size(), 3u);
    const LogAppBasicEvent& claim = bus.analytics.front();
    EXPECT_EQ(claim.EventType, LogAppEventType::SeasonRewardClaim);
    EXPECT_EQ(bus.analytics[1].EventType, LogAppEventType::Crate);
    EXPECT_EQ(bus.analytics[2].EventType, LogAppEventType::CrateOpen);
    // Pins the numeric value, so that reordering the enumeration in a way that shifts it fails
    // here.
    EXPECT_EQ(static_cast<int>(LogAppEventType::SeasonRewardClaim), 21);
    // Order and values are held apart: the list gives the sequence of the arguments, the map their
    // values. Season and place are compared as integers, while the score stays the text "150".
    EXPECT_EQ(claim.ArgumentOrder, (std::vector<std::string>{"Category", "SeasonNumber", "UserPlace", "UserScore"}));
    EXPECT_EQ(claim.ArgumentParameters.at("Category"), "racing");
    EXPECT_EQ(claim.ArgumentParameters.at("SeasonNumber"), 40);
    EXPECT_EQ(claim.ArgumentParameters.at("UserPlace"), 2);
    EXPECT_EQ(claim.ArgumentParameters.at("UserScore"), "150");
    EXPECT_TRUE(GlobalData::UserProfile->needShowRateUsDialog);
    EXPECT_TRUE(Named("LeagueCrateOpeningDialog")) << "the crate opens";
}

TEST_F(SeasonRewardsTest, AnyOtherTagCreditsAsTheTournamentBoardAndCloseAllDialogsGrantsNothing) {
    {
        // The block ends this log's life before the second one subscribes, so the second half
        // starts with an empty list.
        BusLog bus;
        SeasonCompleteDialogData record;
        record.prizes = {{"gold", 7}};
        const int before = Amount("gold");
        // Two tags that are not "leadersBoard" are paid in turn. The first entry shows the source
        // they fall under, and the balance shows that both paid: 7 + 7 = 14.
        Open(record, "tournamentLeadersBoard")->OnClickOk();
        Open(record, "anything")->OnClickOk();
        EXPECT_EQ(bus.entries.front(), "gold+7@tournamentLeadersboard");
        EXPECT_EQ(Amount("gold"), before + 14);
    }
    BusLog bus;
    bool granted = false;
    auto* dialog = Open(Record(), "leadersBoard", [&] { granted = true; });
    // Closing from outside is not an OK: the prizes are not credited, the caller's step does not
    // run and nothing is saved.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    Frames(1);
    EXPECT_FALSE(granted);
    EXPECT_TRUE(bus.entries.empty());
    (void)dialog;
}

TEST_F(SeasonRewardsTest, TheNoticeWithoutSignInStoresTheSeasonAndOpensTheAlertStayingOpen) {
    auto* notice = ui->ShowDialog<NewSeasonDialogController>(DialogNameConstants::NEW_SEASON_DIALOG);
    ASSERT_NE(notice, nullptr);
    // Created after the notice is shown, so the single SAVE_GAME expected below comes from the
    // click and not from opening.
    BusLog bus;
    notice->OnClickNext();
    Frames(1);
    // The season is stored even though the player is not signed in and the board does not open.
    EXPECT_EQ(GlobalData::UserProfile->UserProfileData->newSeason, DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow()));
    EXPECT_EQ(bus.entries, std::vector<std::string>{"SAVE_GAME"});
    EXPECT_TRUE(notice->IsOpened());
    EXPECT_TRUE(Named("SocialLogInAlert"));
    EXPECT_FALSE(Named("LeadersBoard"));
}

/// The board's own state, with no server to ask.
using LeadersBoardTabs = SeasonRewardsTest;

TEST_F(LeadersBoardTabs, ATabsBadgeMarksOnlyASeasonBeforeTheOneInForce) {
    LeadersBoardDialogController::RegisterTemplates();
    auto* board = ui->ShowDialog<LeadersBoardDialogController>(DialogNameConstants::LEADERS_BOARD);
    ASSERT_NE(board, nullptr);
    // Cases are built relative to the season in force, so they hold whatever the date of the run.
    const int s = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());
    // A reference into the profile, so each assignment in the loop replaces the list that the
    // board reads.
    auto& list = GlobalData::UserProfile->UserProfileData->SeasonRecords.LeaguePointsParticipated;
    const std::vector<std::pair<std::vector<int>, bool>> cases{
        {{}, false}, {{s}, false}, {{s, s}, false}, {{s + 1}, false}, {{s, s + 1}, false},
        {{s - 1}, true}, {{s, s - 2}, true}, {{s - 1, s - 1}, true}};
    // One entry below s is enough for the badge, wherever it stands: {s, s - 2} shows it, while
    // {s, s + 1} does not. Repeats change nothing, and an empty list shows none.
    for (const auto& [seasons, badge] : cases) {
        list = seasons;
        board->UpdateButtons();
        EXPECT_EQ(board->CheckFinishedSeasons(EnumLeadersTab::LeaguePoints), badge) << ::testing::PrintToString(seasons);
        EXPECT_EQ(board->prizeTabs[0]->activeSelf(), badge) << ::testing::PrintToString(seasons);
        // Only the league points list is filled, so the second tab's badge must stay off in every
        // case.
        EXPECT_FALSE(board->prizeTabs[1]->activeSelf());
    }
    EXPECT_TRUE(board->activeTabs[0]->activeSelf());
    EXPECT_FALSE(board->activeTabs[1]->activeSelf());
}

TEST_F(LeadersBoardTabs, OfflineTheBoardShowsNoRowsAndATabOutOfRangeIsIgnored) {
    LeadersBoardDialogController::RegisterTemplates();
    auto* board = ui->ShowDialog<LeadersBoardDialogController>(DialogNameConstants::LEADERS_BOARD);
    ASSERT_NE(board, nullptr);
    board->Initialize(EnumLeadersTab::Cars);
    Frames(5);
    EXPECT_FALSE(board->IsPreloader());
    EXPECT_FALSE(board->dataCars.has_value());
    EXPECT_EQ(board->GetDBTop100Count(EnumLeadersTab::Cars), 0);
    EXPECT_EQ(board->GetPlayerNumber(EnumLeadersTab::Cars), 0);
    // Asking for row 0 of an empty table must give placeholder texts instead of reading past the
    // end.
    EXPECT_EQ(board->GetDBUserName(EnumLeadersTab::Cars, 0), "UserName");
    EXPECT_EQ(board->GetDBLevel(EnumLeadersTab::Cars, 0), "1");
    EXPECT_EQ(board->GetDBLeaguePoints(EnumLeadersTab::Cars, 0), "0");
    board->OnClickPlayer(1);  // no own entry: nothing to scroll to
    // The value 8 names no tab. The request is logged with its number and dropped before it can
    // change currentTab, which stays on Cars.
    board->ShowItems(static_cast<EnumLeadersTab>(8));
    EXPECT_FALSE(board->IsPreloader()) << "an unknown tab shows no preloader";
    EXPECT_EQ(board->currentTab, EnumLeadersTab::Cars);
    EXPECT_TRUE(Logged("[LeaderBoard] No tab 8"));
}

/** @file wins_to_day_test.cpp The daily-wins panel: its window, the crown crate's claim and rest, and its constants. */
#include <gtest/gtest.h>

#include "campaign/events/wins_to_day_panel_controller.h"
#include "campaign/hub_goals_fixture.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "engine/ui/ui_templates.h"

namespace {

using namespace hub_goals_test;

// Checks the daily-wins panel against a profile and a clock that the tests set by hand. Creating
// the panel already redraws it, so a test must write the window's start date and the win count
// into the profile before it calls Panel(). Changes made later reach the panel's context only when
// the test calls UpdateContext, UpdateTimer or OnClickCrate. The checks then read both sides: the
// context for what the player sees, and the profile for dates, count and quest progress.
class WinsToDayTest : public HubGoalsTest {
protected:
    WinsToDayTest() {
        // Without the two constants: 10 wins in 8 hours.
        Profile().CrateQuest.Quests = {{1, 0}, {2, 0}, {3, 0}};
    }
    WinsToDayPanelController& Panel() {
        engine::GameObject* panel = engine::ui::InstantiateTemplate(WinsToDayPanelController::kTemplatePath, &ui->gameObject());
        return *panel->GetComponent<WinsToDayPanelController>();
    }
    // Returns -1 for an id the profile does not hold, which keeps a missing quest apart from one
    // still at 0.
    float Quest(int id) {
        for (const auto& q : Profile().CrateQuest.Quests)
            if (q.Id == id) return q.Progress;
        return -1;
    }
};

TEST_F(WinsToDayTest, ConstantsAreReadAsTextWithTheirDefaults) {
    const struct {
        const char *wins, *hours;
        // A null entry leaves the constant's row out of the document, so 10 wins and 8 hours must
        // come back; "5" and "24" are text and must be read as the numbers 5 and 24.
        int maxWins, interval;
    } cases[] = {{nullptr, nullptr, 10, 8}, {"", nullptr, 10, 8}, {"5", "24", 5, 24}};
    for (const auto& k : cases) {
        // Each case starts from a new document, because the rows are appended and would otherwise
        // pile up from case to case.
        nlohmann::json doc = Document();
        if (k.wins) doc["Constants"].push_back({{"id", "wins_to_day_for_crate"}, {"value", k.wins}});
        if (k.hours) doc["Constants"].push_back({{"id", "daily_crate_interval_h"}, {"value", k.hours}});
        Reload(doc);
        EXPECT_EQ(WinsToDayPanelController::ReadMaxWins(), k.maxWins) << (k.wins ? k.wins : "absent");
        EXPECT_EQ(WinsToDayPanelController::ReadInterval(), k.interval) << (k.hours ? k.hours : "absent");
    }
}

TEST_F(WinsToDayTest, TheFirstRedrawStartsTheWindowAndANeverClaimedCrateIsReadyAtTheTarget) {
    Profile().DailyWinsTotal = 7;
    auto& panel = Panel();
    EXPECT_EQ(Profile().DailyWinsTotal, 0) << "a new profile's first redraw clears an earlier count";
    EXPECT_EQ(Profile().LastEventDailyUpdate, GameDateTime::UtcNow());
    EXPECT_EQ(panel.context->ProgressTitle.Get(), "0/10");
    EXPECT_EQ(panel.context->LeagueTitle.Get(), LocalizationManager::Get("league_1"));
    EXPECT_TRUE(panel.context->HasCrate.Get());

    Profile().DailyWinsTotal = 10;
    // The count was written straight to the profile, so the context still reads "0/10" until this
    // call.
    panel.UpdateContext();
    EXPECT_EQ(panel.context->ProgressTitle.Get(), "10/10");
    EXPECT_FLOAT_EQ(panel.context->Progress.Get(), 1);
    EXPECT_TRUE(panel.context->IsShowMarker.Get());
    EXPECT_FALSE(panel.context->IsEventFinish.Get());
    EXPECT_EQ(panel.context->EventTimer.Get(), "") << "no timer while not resting";
}

TEST_F(WinsToDayTest, ACountFirstRedrawnAfterItsWindowIsResetAndNotOffered) {
    Profile().LastEventDailyUpdate = At(10, 3, 59);
    Profile().DailyWinsTotal = 10;
    auto& panel = Panel();  // now is 12:00, the window ended at 11:59
    EXPECT_EQ(Profile().DailyWinsTotal, 0);
    EXPECT_FALSE(panel.context->IsShowMarker.Get());
    panel.OnClickCrate();
    EXPECT_NE(Top<LeagueMarketCrateInfoController>(), nullptr) << "before the target a tap shows the contents";
    EXPECT_EQ(Top<CrateOpeningDialogController>(), nullptr);
}

TEST_F(WinsToDayTest, AClaimOpensTheCrownCrateMovesBothDatesAndCountsTheQuests) {
    // The window opened at 6:00 and lasts 8 hours, until 14:00, so at noon the count of 10
    // survives the panel's first redraw.
    Profile().LastEventDailyUpdate = At(10, 6);
    Profile().DailyWinsTotal = 10;
    auto& panel = Panel();
    // The crediting sends the server copy right after "LEAGUE_CRATES_UPDATED": the claim is in it.
    struct Snapshot {
        std::vector<DateTime> claims;
        // Copies the claim date at the moment of the event; reading it after the click could not
        // tell whether the date moved before or after the crate was credited.
        void On(Events::Event&) { claims.push_back(GlobalData::Profile()->LastEventDailyWinsClaim); }
    } snapshot;
    EventManager::AddEventListener("LEAGUE_CRATES_UPDATED", Events::EventHandler::Bind(&snapshot, &Snapshot::On));
    panel.OnClickCrate();
    // The handler points at a local object, so it has to leave the bus before the test returns.
    EventManager::RemoveEventListener("LEAGUE_CRATES_UPDATED", Events::EventHandler::Bind(&snapshot, &Snapshot::On));
    EXPECT_NE(Top<CrateOpeningDialogController>(), nullptr);
    EXPECT_EQ(Profile().LastEventDailyUpdate, GameDateTime::UtcNow());
    EXPECT_EQ(Profile().LastEventDailyWinsClaim, GameDateTime::UtcNow());
    // Comparing with a list of one date proves two things: the event came exactly once, and the
    // claim date was already set by then.
    EXPECT_EQ(snapshot.claims, std::vector<DateTime>{GameDateTime::UtcNow()});
    // One crate, one opening: the opening dialog counts it.
    EXPECT_EQ(Quest(1), 1) << "open crate crown";
    EXPECT_EQ(Quest(2), 1) << "open crate any";
    // Quest 3 waits for a gold crate, so opening a crown one must not move it.
    EXPECT_EQ(Quest(3), 0);
    EXPECT_TRUE(panel.context->IsEventFinish.Get());
    EXPECT_FALSE(panel.context->IsShowMarker.Get());
    EXPECT_EQ(Profile().DailyWinsTotal, 10) << "the claim leaves the count to the next window";
    panel.UpdateTimer();
    EXPECT_NE(panel.context->EventTimer.Get().find(LocalizationManager::Get("chips_will_start")), std::string::npos);

    // Resting: a tap only shows the contents.
    while (auto* opening = Top<CrateOpeningDialogController>()) opening->Close(false);
    panel.OnClickCrate();
    EXPECT_NE(Top<LeagueMarketCrateInfoController>(), nullptr);
    EXPECT_EQ(Quest(1), 1);

    // After the rest the next redraw starts collecting again.
    SetNow(At(10, 20, 1));
    // The claim at 12:00 plus 8 hours ends the rest at 20:00, and the clock now stands one minute
    // past it.
    panel.UpdateTimer();
    EXPECT_EQ(Profile().DailyWinsTotal, 0);
    EXPECT_FALSE(panel.context->IsEventFinish.Get());
    EXPECT_EQ(panel.context->EventTimer.Get(), "");
}

TEST_F(WinsToDayTest, BeforeTheTargetTheContentsSayTheyAreTheDaysWinsPrize) {
    nlohmann::json doc = Document();
    doc["Localization"].push_back({{"id", "wins_to_day_crate_note"}, {"rus", ""}, {"eng", "The prize for today's {0} wins"}});
    Reload(doc);
    // Texts looked up earlier may be cached, so the cache is emptied for the new row to be found.
    LocalizationManager::ClearCache();
    auto& panel = Panel();
    panel.OnClickCrate();
    auto* info = Top<LeagueMarketCrateInfoController>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->noteLabel->text, "The prize for today's 10 wins");
}

TEST_F(WinsToDayTest, WithoutACrownRowTheCrateIsHiddenAndDoesNothing) {
    nlohmann::json doc = Document();
    // The document's single crate row moves from league 1 to league 2, which leaves the profile's
    // own league without a crown crate.
    doc["LeagueCrates"][0]["leagueIndex"] = 2;
    Reload(doc);
    Profile().LastEventDailyUpdate = At(10, 6);
    // The window is open and the target reached, so the missing crate is the one thing left that
    // can hold back the marker and the claim.
    Profile().DailyWinsTotal = 10;
    auto& panel = Panel();
    EXPECT_FALSE(panel.context->HasCrate.Get());
    EXPECT_FALSE(panel.context->IsShowMarker.Get());
    panel.OnClickCrate();
    EXPECT_EQ(Top<CrateOpeningDialogController>(), nullptr);
    EXPECT_EQ(Top<LeagueMarketCrateInfoController>(), nullptr);
    // A default date means that no claim was ever made.
    EXPECT_EQ(Profile().LastEventDailyWinsClaim, DateTime{});
}

}  // namespace

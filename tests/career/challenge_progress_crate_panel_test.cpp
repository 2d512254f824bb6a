/** @file challenge_progress_crate_panel_test.cpp The challenge crate panel's markers, title and claim. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career/challenge_progress_crate_panel_controller.h"
#include "career/day_markers.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/ui_controller.h"

namespace {

// Checks the challenge crate panel against the loaded game configuration: its markers, its title,
// the claim and the crate info dialog. A test sets the wins needed and the wins made, then calls
// Panel(), which builds the panel from a template and runs a frame. After that it calls the
// panel's handlers directly and reads the outcome from the profile, the panel's context and the
// dialogs found in the engine. The order matters, because the panel takes its first look from the
// values it finds while being built.
class ChallengeProgressCratePanelTest : public testing_support::GlobalsTest {
protected:
    ChallengeProgressCratePanelTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        engine().CreateObject("UiController").AddComponent<UiController>();
        ChallengeProgressCratePanelController::RegisterTemplates();
        Frames(1);
    }
    ~ChallengeProgressCratePanelTest() override { GlobalData::UserProfile.reset(); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    void SetWins(const std::string& wins) {
        // The shared configuration is read-only to its users, so the cast is what lets a test
        // replace one constant. The value stays text, which allows unreadable input too.
        const_cast<Configurations&>(*GlobalData::Configurations).Constants_dic["challenge_wins_for_prize"] = wins;
    }
    ChallengeProgressCratePanelController& Panel() {
        // Built as the challenge dialog's template builds it: enabled once the tree is whole.
        engine::ui::RegisterTemplate("Ui/Test/ChallengePanelHost", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            ChallengeProgressCratePanelController::AddTo(root);
        });
        engine::ui::InstantiateTemplate("Ui/Test/ChallengePanelHost", nullptr);
        Frames(1);
        // The search is by type, so build one panel per test; a second would leave it open which
        // one is returned.
        return *engine().FindObjectOfType<ChallengeProgressCratePanelController>();
    }
    /// Per marker: its number, and "won" or "-" by which look is shown.
    static std::vector<std::string> Markers(ChallengeProgressCratePanelController& panel) {
        std::vector<std::string> markers;
        for (auto* marker : panel.progressParent->children()) {
            // A marker marked for destruction can still be among the children and would be counted
            // twice after a rebuild.
            if (marker->IsPendingDestroy()) continue;
            const auto parts = marker->children();
            // Part 2 is the won look, parts 0 and 1 the others, and part 3 holds the number. A
            // marker showing two looks at once reads as "-", so a half-made switch fails the
            // comparison.
            const bool won = parts[2]->activeSelf() && !parts[0]->activeSelf() && !parts[1]->activeSelf();
            markers.push_back(parts[3]->GetComponent<engine::ui::Text>()->text + (won ? " won" : " -"));
        }
        return markers;
    }
    int OpenedCrates() {
        int n = 0;
        for (auto* d : engine().FindObjectsOfType<CrateOpeningDialogController>()) n += d->IsOpened();
        return n;
    }
};

TEST_F(ChallengeProgressCratePanelTest, FourOfTenWinsShowFourWonMarkersAndTheCountInTheTitle) {
    SetWins("10");
    Profile().ChallengesProgress = 4;
    auto& panel = Panel();
    EXPECT_EQ(Markers(panel), (std::vector<std::string>{"1 won", "2 won", "3 won", "4 won", "5 -", "6 -", "7 -", "8 -",
                                                        "9 -", "10 -"}));
    EXPECT_EQ(panel.context->ProgressTitle.Get(), "Challenges 4/10");
    EXPECT_FALSE(panel.context->CanClaimPrize.Get());
    // The handler is called although claiming is not allowed, which shows that it checks the wins
    // itself and does not rely on a disabled button.
    panel.ClaimMainPrizeHandler();
    Frames(1);
    EXPECT_EQ(OpenedCrates(), 0);
    EXPECT_EQ(Profile().ChallengesProgress, 4);
}

TEST_F(ChallengeProgressCratePanelTest, AClaimBeyondTheTargetOpensTheCrateAndStartsAgainAtNone) {
    SetWins("10");
    // Two wins more than needed: the claim sets the progress to 0 and does not carry the 2 over.
    Profile().ChallengesProgress = 12;
    auto& panel = Panel();
    EXPECT_TRUE(panel.context->CanClaimPrize.Get());
    ASSERT_TRUE(panel.crateConfig);
    EXPECT_EQ(panel.crateConfig->type, "silver");
    panel.ClaimMainPrizeHandler();
    Frames(1);
    EXPECT_EQ(OpenedCrates(), 1);
    auto* crate = engine().FindObjectOfType<CrateOpeningDialogController>();
    EXPECT_EQ(crate->eventFrom, "challenge");
    EXPECT_EQ(crate->eventPrice, "free");
    EXPECT_EQ(Profile().ChallengesProgress, 0);
    EXPECT_EQ(panel.context->ProgressTitle.Get(), "Challenges 0/10");
}

TEST_F(ChallengeProgressCratePanelTest, AClaimCountsOneOpeningAndTheCopySentHoldsTheReset) {
    // The crediting sends the server copy right after "LEAGUE_CRATES_UPDATED".
    struct Snapshot {
        std::vector<int> wins;
        void On(Events::Event&) { wins.push_back(GlobalData::Profile()->ChallengesProgress); }
    } snapshot;
    // The handler holds a plain pointer to the local snapshot, so it must be removed before the
    // test returns.
    EventManager::AddEventListener("LEAGUE_CRATES_UPDATED", Events::EventHandler::Bind(&snapshot, &Snapshot::On));
    SetWins("10");
    Profile().ChallengesProgress = 10;
    Profile().CrateQuest.Quests = {{6, 0}};  // "Open 2 crates"
    auto& panel = Panel();
    panel.ClaimMainPrizeHandler();
    Frames(1);
    EventManager::RemoveEventListener("LEAGUE_CRATES_UPDATED", Events::EventHandler::Bind(&snapshot, &Snapshot::On));
    EXPECT_EQ(OpenedCrates(), 1);
    // The quest goes from 0 to 1, so a claim counts as one opening and not as two.
    EXPECT_EQ(Profile().CrateQuest.Quests, (std::vector<DataModel::CrateQuestData>{{6, 1}}));
    // A single 0 means that the event came once and that the wins were already reset by then. A
    // reset made after the event would record 10 here.
    EXPECT_EQ(snapshot.wins, std::vector<int>{0});
}

TEST_F(ChallengeProgressCratePanelTest, CrateInfoShowsThePrizeCrateWithoutBuyButtons) {
    auto& panel = Panel();
    ASSERT_TRUE(panel.crateConfig);
    panel.CrateInfoHandler();
    Frames(1);
    auto* info = engine().FindObjectOfType<LeagueMarketCrateInfoController>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->crateTitle->text, "Silver crate");
    EXPECT_EQ(info->leagueTitle->text, "Rookie");
    EXPECT_EQ(info->silverLabel->text, "200");
    // The crate is a prize, so the dialog opens without its buttons.
    EXPECT_FALSE(info->context.ShowButtons);
}

TEST_F(ChallengeProgressCratePanelTest, WinsNeededThatDoNotReadAsAPositiveNumberAreTen) {
    // Empty, zero, negative and non-numeric text all fall back to 10, so the target is never below
    // one win.
    for (const char* wins : {"", "0", "-2", "many"}) {
        SetWins(wins);
        EXPECT_EQ(DayMarkers::ChallengeWinsForPrize(), 10) << wins;
    }
    SetWins("3");
    EXPECT_EQ(DayMarkers::ChallengeWinsForPrize(), 3);
}

}  // namespace

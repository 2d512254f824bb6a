/** @file championship_path_to_glory_test.cpp The championship points track: its button, dialog, claims and points alert; the championship day button and its retry. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "competition/button_tournaments_controller.h"
#include "competition/championship_path_to_glory_button.h"
#include "competition/championship_path_to_glory_controller.h"
#include "competition/championship_path_to_glory_item.h"
#include "competition/championship_path_to_glory_rules.h"
#include "competition/championship_path_to_glory_templates.h"
#include "competition/championship_points_alert_controller.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/gold_alert_controller.h"
#include "economy/rewards_controller.h"
#include "economy/silver_alert_controller.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "platform/social_sign_in.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/race_data.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/splash_screen_controller.h"

namespace {

namespace Rules = ChampionshipPathToGloryRules;

// The track has steps at 100, 250 and 500 points, and the middle one has an empty prizeVip, so the
// tests can check a step without a second prize. The tests below rely on these numbers: the rate
// of 10, championship 4 in slot 2, and the crown crate of league 1. A change here moves their
// expected values.
constexpr const char* kConfiguration = R"({
    "Constants": [{"id": "goldForCups", "value": "10"}, {"id": "championship_refresh_time", "value": "0"}],
    "Resources": [{"id": "gold", "type": "currency", "fontColor": "FFD700"}, {"id": "tournament_points", "type": "currency"},
                  {"id": "championship_currency", "type": "currency"}, {"id": "crate_crown", "type": "crate"}],
    "League": [{"index": 1, "ratingMin": 0, "name": "league_rookie"}, {"index": 2, "ratingMin": 300, "name": "league_amateur"}],
    "ChampionshipPathToGlory": [{"points": 100, "prize": "championship_currency:20", "prizeVip": "gold:4"},
                                {"points": 250, "prize": "championship_currency:40", "prizeVip": ""},
                                {"points": 500, "prize": "crate_crown", "prizeVip": "gold:12"}],
    "Championship": [{"id": 4, "slot": 2}],
    "LeagueCrates": [{"leagueIndex": 1, "type": "crown", "id": "crate_crown_1", "resourceId": "crate_crown"}]
})";

/// The bus in order: credits as "id+amount@source/argument", the rest by name.
class Bus {
public:
    // One method is bound to all the ids. The destructor builds the same binding again to remove
    // it, because a listener left behind would call into a destroyed object when the next event
    // fires.
    Bus() {
        for (const char* id : kIds) EventManager::AddEventListener(id, Events::EventHandler::Bind(this, &Bus::On));
    }
    ~Bus() {
        for (const char* id : kIds) EventManager::RemoveEventListener(id, Events::EventHandler::Bind(this, &Bus::On));
    }
    // The listeners are bound to this object's address, so a copy would receive nothing, and its
    // destructor would still try to remove listeners.
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    std::vector<std::string> entries;
    // Kept apart from entries, so that exact comparisons of the credit and save order are not
    // disturbed by log events.
    std::vector<LogAppBasicEvent> reports;

private:
    static constexpr const char* kIds[] = {ProfileResourcesChangedEvent::ID, LogAppBasicEvent::ID, "SAVE_GAME",
                                           "CUPS_RATING_UPDATED"};
    // The two typed events are tried first, and what is left is recorded by its type name. The
    // number is current minus previous: gold going from 10 to 7 is written as "gold-3", while a
    // gain has no plus sign, as in "tournament_points25".
    void On(Events::Event& e) {
        if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e)) {
            entries.push_back(change->ResourceId() + std::to_string(change->Current() - change->Previous()) + "@" +
                              change->Source() + "/" + change->ResourceArg());
        } else if (auto* report = dynamic_cast<LogAppBasicEvent*>(&e)) {
            reports.push_back(*report);
        } else {
            entries.push_back(e.Type());
        }
    }
};

// Fixture with a loaded configuration, an empty profile, the Map screen and the dialog templates
// in place. Tests set points or gold first and then open what they check.
class PointsTrack : public ui_testing::UiTest {
protected:
    // The configuration and the profile go into GlobalData before the Map screen is shown, so that
    // nothing created from then on finds them missing.
    PointsTrack() {
        GlobalData::Configurations = Configurations::Load(kConfiguration);
        user = std::make_shared<UserData>();
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        GlobalData::UserProfile = user;
        RewardsController::RegisterTemplates();
        ChampionshipPathToGloryTemplates::Register();
        // The sign-in alert and the championship dialog are registered under their real names but
        // with a bare controller. A test can then tell by component type that the dialog was
        // opened, without needing its contents.
        engine::ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_SOCIAL_LOG_IN,
                                     [](engine::GameObject& root) { root.AddComponent<SocialAlert>(); });
        engine::ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::CHAMPIONSHIP,
                                     [](engine::GameObject& root) { root.AddComponent<ChampionshipStub>(); });
        ui->ShowScreen(ScreenType::Map, {}, false);
    }
    // These are process-wide values that outlive the fixture. Without the reset, a signed-in
    // account or a set clock would carry over into the next test. This body runs before the base
    // fixture is torn down.
    ~PointsTrack() override {
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
        GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::NONE);
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        GameDateTime::Reset();
    }

    class SocialAlert : public DialogController {};
    class ChampionshipStub : public DialogController {};

    // Selects the platform, makes an account available and then signs in without a prompt. The
    // callback ignores the result, so a failed sign-in shows up later, in the claim that depends
    // on it.
    void SignIn() {
        GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::GOOGLE_PLAY);
        auto& service = platform::SocialSignIn::Instance();
        service.SetAvailableAccount("p1");
        service.SignIn(SignInInteractivity::NoPrompt, [](bool) {});
    }
    DataModel::ProfileData& Profile() { return *user->UserProfileData; }
    void SetPoints(int points) { UserProfileExtensions::SetResource(Profile(), "tournament_points", points); }
    int Amount(const char* id) { return UserProfileExtensions::GetResource(*user, id); }
    // Searches all engine objects for the first component of type T and returns null if there is
    // none, which lets a test also assert that a dialog did not open. Objects waiting for
    // destruction are skipped, so a dialog that was just closed is not mistaken for an open one.
    template <typename T>
    T* Open() {
        for (auto* object : engine().AllObjects())
            if (auto* found = object->GetComponent<T>(); found && !object->IsPendingDestroy()) return found;
        return nullptr;
    }
    // Builds the button under a fresh parent inside a BeginBuild/EndBuild pair and returns it
    // after the pair is closed. Set the points before the call if the first texts matter.
    ChampionshipPathToGloryButton& Button() {
        engine().BeginBuild();
        auto& parent = engine().CreateObject("Hub");
        parent.AddComponent<engine::ui::RectTransform>();
        auto& button = ChampionshipPathToGloryButton::AddTo(parent);
        engine().EndBuild();
        return button;
    }
    // Collects the step items in child order, so that index i is step i of the configuration.
    // Children without the item component are skipped. The result is empty if the dialog is not
    // open, so show it before indexing.
    std::vector<ChampionshipPathToGloryItem*> Items() {
        std::vector<ChampionshipPathToGloryItem*> items;
        auto* dialog = Open<ChampionshipPathToGloryController>();
        if (!dialog) return items;
        for (auto* child : dialog->pathToGlory.Get()->children())
            if (auto* item = child->GetComponent<ChampionshipPathToGloryItem>()) items.push_back(item);
        return items;
    }

    // The same object as GlobalData::UserProfile, so a change made through either one is seen
    // through the other.
    std::shared_ptr<UserData> user;
};

// With 250 points the second step is exactly reached, so the target moves on to index 2. The bar
// then runs from 250 to 500 and stands at 0.
TEST_F(PointsTrack, TheTargetIsTheFirstStepAboveThePointsAndTheCounterCountsOnlyTheStepsBefore) {
    const auto& steps = GlobalData::Configurations->ChampionshipPathToGlory;
    EXPECT_EQ(Rules::TargetIndex(steps, 250), 2);
    EXPECT_EQ(Rules::LowerBound(steps, 2), 250);
    EXPECT_FLOAT_EQ(Rules::Fill(steps, 2, 250), 0);
    EXPECT_EQ(Rules::TargetIndex(steps, 600), 2) << "beyond the last step: the last";
    // Measured from 250 to 500, 600 points would give 350/250 = 1.4, so the fill has to be held at
    // 1.
    EXPECT_FLOAT_EQ(Rules::Fill(steps, 2, 600), 1);
    // With no steps there is no index to return, and -1 stands for no target.
    EXPECT_EQ(Rules::TargetIndex({}, 50), -1);

    DataModel::PathToGloryData progress;
    // Two steps lie before target index 2 and each counts two prizes, which gives 4.
    EXPECT_EQ(Rules::UnclaimedBeforeTarget(steps, 250, progress), 4) << "step 2 has no second prize but counts one";
    // At 600 the target is still index 2, so the prizes of that step stay out of the count
    // although its points are reached.
    EXPECT_EQ(Rules::UnclaimedBeforeTarget(steps, 600, progress), 4) << "a reached last step never counts";
    // The main list takes off one prize for index 0, however often it is repeated, and nothing for
    // 7 and -1. The second list takes off one for index 1, so 4 becomes 2.
    progress.MainPrizeClaimed = {0, 0, 7, -1};
    progress.VipPrizeClaimed = {1};
    EXPECT_EQ(Rules::UnclaimedBeforeTarget(steps, 250, progress), 2) << "repeats and strangers count as nothing";

    SetPoints(250);
    Profile().ChampionshipPathToGlory = progress;
    auto& button = Button();
    EXPECT_EQ(button.pointsNum.Get()->text, "250/500");
    EXPECT_EQ(button.leagueNum.Get()->text, "1");
    EXPECT_FLOAT_EQ(button.progressBar.Get()->fillAmount(), 0);
    EXPECT_EQ(button.markerCounter.Get()->text, "2");
    EXPECT_TRUE(button.active.Get()->activeSelf());
    EXPECT_FALSE(button.unactive.Get()->activeSelf());
    // Nothing is called on the button after this line, so the new text proves that it follows
    // resource changes by itself. 250 + 350 = 600, and the target stays at the last step, 500.
    UserProfileExtensions::AddResource(*user, "tournament_points", 350, "test", "na");
    EXPECT_EQ(button.pointsNum.Get()->text, "600/500");
    EXPECT_FLOAT_EQ(button.progressBar.Get()->fillAmount(), 1);
}

// Without steps the missing target is shown as 0 instead of being looked up in the table. The
// dialog still opens, but has no items, and buying has no missing amount to offer.
TEST_F(PointsTrack, AnEmptyTableShowsNoTargetAndOffersNothing) {
    auto config = Configurations::Load(kConfiguration);
    config->ChampionshipPathToGlory.clear();
    GlobalData::Configurations = config;
    SetPoints(40);
    auto& button = Button();
    EXPECT_EQ(button.pointsNum.Get()->text, "40/0");
    EXPECT_EQ(button.markerCounter.Get()->text, "0");
    ui->ShowDialog(DialogNameConstants::CHAMPIONSHIP_PATH_TO_GLORY);
    Frames(3);
    auto* dialog = Open<ChampionshipPathToGloryController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Items().empty());
    dialog->BuyPoints();
    EXPECT_EQ(Open<ChampionshipPointsAlertController>(), nullptr);
}

// 175 points lie halfway between 100 and 250: 75/150 = 0.5. Step 0 is therefore claimable, and
// step 1 is the target that carries the cursor.
TEST_F(PointsTrack, TheDialogBuildsAStepEachAndPutsTheCursorUnderTheTarget) {
    SetPoints(175);
    Button().OnClick();
    Frames(3);
    auto* dialog = Open<ChampionshipPathToGloryController>();
    ASSERT_NE(dialog, nullptr);
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(dialog->currentPoints.Get()->text, "175");
    EXPECT_EQ(dialog->currentPointsGO.Get()->parent(), &items[1]->gameObject());
    EXPECT_FLOAT_EQ(items[1]->progress.Get()->fillAmount(), 0.5f);
    EXPECT_TRUE(items[0]->canClaimGO.Get()->activeSelf());
    EXPECT_FALSE(items[1]->canClaimGO.Get()->activeSelf());
    EXPECT_TRUE(items[0]->prize2WholeObject.Get()->activeSelf());
    EXPECT_FALSE(items[1]->prize2WholeObject.Get()->activeSelf()) << "no second prize configured";
    EXPECT_EQ(items[0]->points.Get()->text, "100");

    // 175 + 100 = 275 passes the 250 step while the dialog is open. The existing items have to be
    // updated in place, since the test keeps using the pointers it collected before.
    UserProfileExtensions::AddResource(*user, "tournament_points", 100, "test", "na");
    EXPECT_EQ(dialog->currentPointsGO.Get()->parent(), &items[2]->gameObject()) << "the cursor follows the points";
    EXPECT_TRUE(items[1]->canClaimGO.Get()->activeSelf());

    dialog->OnClickToClose();
    EXPECT_FALSE(dialog->IsOpened()) << "no animation: at once";
}

// 75 points leave 25 to the first step at 100. At 10 points a gold that is 2.5, rounded up to 3.
TEST_F(PointsTrack, BuyingOpensTheAlertWithTheMissingPointsAtTheirPrice) {
    SetPoints(75);
    ui->ShowDialog(DialogNameConstants::CHAMPIONSHIP_PATH_TO_GLORY);
    Frames(3);
    Open<ChampionshipPathToGloryController>()->BuyPoints();
    auto* alert = Open<ChampionshipPointsAlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->amount, 25);
    EXPECT_EQ(alert->fullPrice, 3);
    EXPECT_EQ(alert->GoldText.Get()->text, "3");
    // A new amount recalculates the price. 30 points divide evenly and cost 3, the same as 25 did.
    alert->SetAmount(30);
    EXPECT_EQ(alert->fullPrice, 3);
    EXPECT_EQ(alert->AmountText.Get()->text, "30");
    // The gold resource has the font colour FFD700, whose red part FF is 1.0.
    EXPECT_FLOAT_EQ(alert->GoldText.Get()->color.r, 1.0f) << "coloured as the gold";
}

// Exact multiples such as 30 at 10 or 49 at 7 must not cost one gold more, which could happen if a
// rounding error left the quotient just above the whole number. One point over a multiple, as 11
// at 10, does cost the next gold.
TEST_F(PointsTrack, ThePointsPriceIsTheExactCeilingOfTheRate) {
    const struct {
        const char* rate;
        int points, gold;
    } cases[] = {{"10", 10, 1}, {"10", 11, 2}, {"10", 30, 3}, {"10", 70, 7}, {"3", 9, 3}, {"3", 10, 4}, {"7", 49, 7}};
    for (const auto& k : cases) {
        // Changes the rate in the loaded configuration itself, before the alert is opened. The
        // fixture loads a new configuration for each test, so the change stays within this one.
        const_cast<Configurations&>(*GlobalData::Configurations).Constants_dic["goldForCups"] = k.rate;
        // The cast gives null if the currency opens a different kind of alert, so the assertion
        // below also checks which dialog is chosen.
        auto* alert = dynamic_cast<ChampionshipPointsAlertController*>(
            DialogUtils::ShowAlertDialogByCurrency("tournament_points", k.points));
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->GoldText.Get()->text, std::to_string(k.gold)) << k.points << " at " << k.rate;
        alert->Close(false);
    }
}

// 25 points cost 3 gold. With 2 in the profile the gold alert asks for the missing 1, and no
// points are credited.
TEST_F(PointsTrack, TheExchangePaysGoldForPointsOrAsksForTheMissingGold) {
    UserProfileExtensions::SetResource(Profile(), "gold", 2);
    auto* alert = dynamic_cast<ChampionshipPointsAlertController*>(DialogUtils::ShowAlertDialogByCurrency("tournament_points", 25));
    ASSERT_NE(alert, nullptr) << "the resource alerts open this alert";
    alert->OnNextBtnHandler();
    auto* gold = Open<GoldAlertController>();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->need, 1);
    EXPECT_TRUE(alert->IsOpened()) << "stays open";
    EXPECT_EQ(Amount("tournament_points"), 0);

    UserProfileExtensions::SetResource(Profile(), "gold", 10);
    // Created after the gold is set, so that it records the purchase alone.
    Bus bus;
    alert->OnNextBtnHandler();
    // The order matters: gold is taken, points are credited, and the save comes last so that it
    // covers both. The gold entry names the resource that was bought as its argument.
    EXPECT_EQ(bus.entries, (std::vector<std::string>{"gold-3@na/tournament_points", "tournament_points25@na/na", "SAVE_GAME"}));
    EXPECT_EQ(Amount("gold"), 7);
    EXPECT_FALSE(alert->IsOpened());
    auto* rewards = Open<RewardsController>();
    ASSERT_NE(rewards, nullptr);
}

// A rate of zero or less cannot be divided into a price. The alert then leaves the price empty,
// logs the bad value, and the button changes neither gold nor points.
TEST_F(PointsTrack, APriceConstantOfZeroOrLessShowsNoPriceAndSellsNothing) {
    for (const char* value : {"0", "-5"}) {
        // This configuration holds nothing but the rate, which is why the full one is loaded again
        // after the loop.
        GlobalData::Configurations = Configurations::Load(
            std::string(R"({"Constants": [{"id": "goldForCups", "value": ")") + value + R"("}]})");
        UserProfileExtensions::SetResource(Profile(), "gold", 100);
        auto* alert = ui->ShowDialog<ChampionshipPointsAlertController>(DialogNameConstants::ALERT_CHAMPIONSHIP_POINTS);
        ASSERT_NE(alert, nullptr);
        alert->SetAmount(40);
        EXPECT_EQ(alert->GoldText.Get()->text, "");
        alert->OnNextBtnHandler();
        EXPECT_EQ(Amount("gold"), 100);
        EXPECT_EQ(Amount("tournament_points"), 0);
        EXPECT_TRUE(Logged("\"goldForCups\" is " + std::string(value)));
        alert->Close(false);
    }
    GlobalData::Configurations = Configurations::Load(kConfiguration);
    auto* alert = ui->ShowDialog<ChampionshipPointsAlertController>(DialogNameConstants::ALERT_CHAMPIONSHIP_POINTS);
    // Here the rate is valid and the amount is zero, which must end the same way: no price and no
    // purchase. The 100 gold is still there from the loop, because it belongs to the profile and
    // not to the configuration.
    alert->SetAmount(0);
    EXPECT_EQ(alert->GoldText.Get()->text, "") << "nothing to buy";
    alert->OnNextBtnHandler();
    EXPECT_EQ(Amount("gold"), 100);
}

// 600 points reach all the steps, so the missing sign-in is the one thing that can stop this
// claim.
TEST_F(PointsTrack, AClaimWithoutSignInOpensTheSignInAlertAndChangesNothing) {
    SetPoints(600);
    ui->ShowDialog(DialogNameConstants::CHAMPIONSHIP_PATH_TO_GLORY);
    Frames(3);
    Bus bus;
    Items()[0]->OnClaimClick();
    EXPECT_NE(Open<SocialAlert>(), nullptr);
    EXPECT_TRUE(bus.entries.empty());
    EXPECT_TRUE(Profile().ChampionshipPathToGlory.MainPrizeClaimed.empty());
}

// With 600 points all three steps are reached. A claim credits the prize, saves, and then
// announces the change, and the claimed step index is stored in the profile.
TEST_F(PointsTrack, ASignedInClaimGrantsOnceRecordsSavesAndAnnounces) {
    SignIn();
    SetPoints(600);
    ui->ShowDialog(DialogNameConstants::CHAMPIONSHIP_PATH_TO_GLORY);
    Frames(3);
    auto items = Items();
    const int gold = Amount("gold");
    Bus bus;
    items[0]->OnClaimClick();
    ASSERT_EQ(bus.entries.size(), 3u);
    // Compared by its beginning, because the argument after the slash is not fixed by this test.
    EXPECT_EQ(bus.entries[0].rfind("championship_currency20@pathToGloryPlayer/", 0), 0u) << bus.entries[0];
    EXPECT_EQ(std::vector<std::string>(bus.entries.begin() + 1, bus.entries.end()),
              (std::vector<std::string>{"SAVE_GAME", "CUPS_RATING_UPDATED"}));
    EXPECT_EQ(Profile().ChampionshipPathToGlory.MainPrizeClaimed, std::vector<int>{0});
    EXPECT_TRUE(items[0]->claimedGO.Get()->activeSelf());
    EXPECT_FALSE(items[0]->canClaimGO.Get()->activeSelf());
    EXPECT_NE(Open<RewardsController>(), nullptr);
    bus.entries.clear();
    // Index 0 is already in the claimed list, so a second click must cause no credit and no save.
    items[0]->OnClaimClick();
    EXPECT_TRUE(bus.entries.empty()) << "never twice";

    // The second prize has its own claimed list, so it can still be taken after the main prize of
    // the same step.
    items[0]->OnClaimVipClick();
    EXPECT_EQ(Amount("gold"), gold + 4);
    EXPECT_EQ(Profile().ChampionshipPathToGlory.VipPrizeClaimed, std::vector<int>{0});
    // Step 1 is reached, but its prizeVip is empty. The click must not record an index for a prize
    // that does not exist.
    items[1]->OnClaimVipClick();
    EXPECT_EQ(Profile().ChampionshipPathToGlory.VipPrizeClaimed, std::vector<int>{0}) << "the step has no second prize";
    items[2]->OnClaimClick();
    // The crate opens at once instead of waiting in the profile.
    auto* crate = Open<CrateOpeningDialogController>();
    ASSERT_NE(crate, nullptr);
    // The prize names the resource crate_crown, and the dialog receives the crown row from
    // LeagueCrates. The amount of 0 below shows that no crate is left in the profile.
    EXPECT_EQ(crate->leagueCrateConfig.type, "crown");
    EXPECT_EQ(Amount("crate_crown"), 0);
    crate->OnClose();

    // The main prize of step 1 is still unclaimed, so the points alone, 50 against 250, can refuse
    // it. The claim has to look at the current points and not at those the dialog was opened with.
    SetPoints(50);
    bus.entries.clear();
    items[1]->OnClaimClick();
    EXPECT_TRUE(bus.entries.empty()) << "a step no longer reached";
}

// --- the championship day button ----------------------------------------------------------------

class ChampionshipDay : public PointsTrack {
protected:
    // The hub flag is set before EndBuild because a retry starts while the button is being built:
    // it is already under way when this method returns.
    ButtonTournamentsController& Day(bool hub = false) {
        engine().BeginBuild();
        auto& parent = engine().CreateObject("Screen");
        parent.AddComponent<engine::ui::RectTransform>();
        auto& button = ButtonTournamentsController::AddTo(parent);
        button.hubRunsRetry = hub;
        engine().EndBuild();
        return button;
    }
    // Prepares a retry that can run: the id matches the configured championship 4, a race is
    // present and the flag is raised. The four prizes let a test see which of them survive the
    // retry.
    void LastChampionshipRace(RaceType type) {
        Profile().ChampionshipLastID = "4";
        auto race = std::make_shared<RaceData>();
        race->Type = type;
        race->BonusPrizes = {{"TIME", 1}, {"SILVER", 2}, {"RAMP", 3}, {"NITRO", 4}};
        user->LastRaceData = race;
        user->RetryCurrentChampionship = true;
    }
    // Reuses an existing splash controller, so that listeners are attached to the same one the
    // retry will use.
    SplashScreenController& Splash() {
        if (!SplashScreenController::IsInstantiated() && !engine().FindObjectOfType<SplashScreenController>())
            engine().CreateObject("Splash").AddComponent<SplashScreenController>();
        return *SplashScreenController::Instance();
    }
    // Each race screen adds one, which lets a test tell a single launch from a double one.
    int RaceScreens() const {
        int count = 0;
        for (auto type : Stack()) count += type == ScreenType::Race;
        return count;
    }
};

// At midnight a whole day is left, shown as 24:00:00 and not as 00:00:00, with the bar at 0. One
// second before the next midnight the bar is at 86399/86400.
TEST_F(ChampionshipDay, TheTimerShowsTheRestOfTheDayAndItsBar) {
    GameDateTime::Initialize(*DateTime::FromParts(2026, 3, 4, 0, 0, 0, DateTimeKind::Utc));
    auto& button = Day();
    EXPECT_EQ(button.subTitle.Get()->text, "24:00:00");
    EXPECT_FLOAT_EQ(button.progress.Get()->fillAmount(), 0);
    Frames(31);
    EXPECT_EQ(button.subTitle.Get()->text, "23:59:59") << "ticks each second";
    GameDateTime::Initialize(*DateTime::FromParts(2026, 3, 4, 23, 59, 59, DateTimeKind::Utc));
    // Called directly after the clock jumps, so the test does not have to wait for the next tick.
    button.UpdateTournamentTimer();
    EXPECT_EQ(button.subTitle.Get()->text, "00:00:01");
    EXPECT_GT(button.progress.Get()->fillAmount(), 0.99f);
    button.OnClick();
    EXPECT_NE(Open<ChampionshipStub>(), nullptr);
}

TEST_F(ChampionshipDay, OffTheHubTheButtonReplaysTheLastChampionshipRaceBehindItsSplash) {
    SplashScreenController& splash = Splash();
    for (auto [type, panel] : {std::pair{RaceType::Drag, SplashScreenType::RACE_DRAG_SERIES},
                               std::pair{RaceType::Regular, SplashScreenType::RACE_CROWD_SERIES}}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Starts the round from the Map screen again. The count of one race screen would fail in
        // the second round if the race of the first were still on the stack.
        ui->ShowScreen(ScreenType::Map, {}, false);
        std::vector<SplashScreenType> shown;
        // The listener holds a reference to a vector that lives for one round. It is removed
        // before the first fatal assertion, which could leave the test and destroy the vector.
        splash.onShow.AddListener([&] { shown.push_back(splash.currentType); });
        LastChampionshipRace(type);
        // Has to exist before Day, which starts the retry, or the launch report could be missed.
        Bus bus;
        Day();
        EXPECT_FALSE(user->RetryCurrentChampionship) << "cleared as the retry starts";
        Frames(60);
        splash.onShow.RemoveAllListeners();
        ASSERT_EQ(RaceScreens(), 1);
        EXPECT_EQ(Stack().front(), ScreenType::Map) << "with history";
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), panel);
        std::vector<std::string> kept;
        // Of the four prizes, SILVER and NITRO are removed from the stored race, and TIME and RAMP
        // keep their order.
        for (const auto& prize : user->LastRaceData->BonusPrizes) kept.push_back(prize.id);
        EXPECT_EQ(kept, (std::vector<std::string>{"TIME", "RAMP"}));
        // One launch gives one report. The id comes from the profile, where it is the text "4",
        // and the slot 2 from the championship row with that id.
        ASSERT_EQ(bus.reports.size(), 1u);
        EXPECT_EQ(bus.reports[0].EventType, LogAppEventType::Tournament);
        EXPECT_EQ(bus.reports[0].ArgumentParameters.at("Id"), 4);
        EXPECT_EQ(bus.reports[0].ArgumentParameters.at("Slot"), 2);
        EXPECT_EQ(bus.reports[0].ArgumentParameters.at("Status"), "launched");
    }
}

TEST_F(ChampionshipDay, ARetryThatCannotRunIsDroppedAndTheTimerRuns) {
    SplashScreenController& splash = Splash();
    int shows = 0;
    splash.onShow.AddListener([&] { ++shows; });
    // The first round keeps the race but uses id 99, which has no championship row. The second has
    // the row, since the helper sets the id back to 4, but no race. Either gap has to be enough to
    // drop the retry.
    for (bool withRow : {false, true}) {
        LastChampionshipRace(RaceType::Regular);
        if (withRow)
            user->LastRaceData.reset();
        else
            Profile().ChampionshipLastID = "99";
        auto& button = Day();
        // The flag is cleared even though nothing was launched, so the same failing retry is not
        // tried again by the next button.
        EXPECT_FALSE(user->RetryCurrentChampionship);
        Frames(40);
        EXPECT_EQ(RaceScreens(), 0);
        EXPECT_EQ(shows, 0) << "no splash left behind";
        EXPECT_FALSE(button.subTitle.Get()->text.empty()) << "the timer runs";
        EXPECT_TRUE(Logged("championship retry dropped"));
    }
}

// The data would allow a retry, so the hub flag alone holds it back. The retry request must still
// be raised afterwards, while the button's own timer works as usual.
TEST_F(ChampionshipDay, OnTheHubTheButtonLeavesTheRetryToTheHub) {
    LastChampionshipRace(RaceType::Regular);
    auto& button = Day(true);
    Frames(40);
    EXPECT_TRUE(user->RetryCurrentChampionship) << "the hub's step takes it";
    EXPECT_EQ(RaceScreens(), 0);
    EXPECT_FALSE(button.subTitle.Get()->text.empty());
}

}  // namespace

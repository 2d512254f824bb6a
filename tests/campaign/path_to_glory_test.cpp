/** @file path_to_glory_test.cpp The league and player-level prize tracks: steps, claims, cursor, missing amounts, and the hub's level widget. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "campaign/level_path_to_glory_controller.h"
#include "campaign/level_path_to_glory_item.h"
#include "campaign/map_arena_path_to_glory.h"
#include "campaign/path_to_glory_controller.h"
#include "campaign/path_to_glory_item.h"
#include "competition/league_points_alert_controller.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "profile/profile_data.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "tutorial/tutorial_extensions.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"

namespace {

using engine::GameObject;

/// The bus in order: credits as "id+amount", the rest by name.
class Bus {
public:
    // The handlers are bound to the sink and not to the Bus. Listening starts here, so what a test
    // sets up before it makes the Bus is not recorded.
    Bus() {
        for (const char* id : kIds) EventManager::AddEventListener(id, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    // Removal builds the handlers anew from the same sink and method, and relies on them matching
    // those added. Both loops run over kIds, so an id added there is registered and removed alike.
    ~Bus() {
        for (const char* id : kIds) EventManager::RemoveEventListener(id, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    const std::vector<std::string>& entries() const { return sink_->entries; }

private:
    static constexpr const char* kIds[] = {ProfileResourcesChangedEvent::ID, "SAVE_GAME", "LEAGUE_RATING_UPDATED",
                                           "PLAYER_EXP_PATH_TO_GLORY_UPDATED"};
    struct Sink {
        std::vector<std::string> entries;
        // The amount is the change, not the new total: silver going from 100 to 2100 is noted as
        // "silver+2000". Entries are appended as events arrive, so their order can be checked too.
        void On(Events::Event& e) {
            if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e))
                entries.push_back(change->ResourceId() + "+" + std::to_string(change->Current() - change->Previous()));
            else
                entries.push_back(e.Type());
        }
    };
    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
};

class TrackTest : public ui_testing::UiTest {
protected:
    // The configuration and the profile are put into GlobalData before the map screen is shown, so
    // the screen and the dialogs opened over it have both. The splash object is created here for
    // the test that reaches it through SplashScreenController::Instance().
    TrackTest() {
        // The built-in tracks: 12 league steps at 100 × i² points and 40 levels.
        GlobalData::LoadConfigurations(true, true);
        user = std::make_shared<UserData>();
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        GlobalData::UserProfile = user;
        engine().CreateObject("SplashScreenController").AddComponent<SplashScreenController>();
        ui->ShowScreen(ScreenType::Map, {}, false);
    }
    // The profile is global, so it is let go here. Otherwise the next test would start with this
    // one's points and claims still in place.
    ~TrackTest() override { GlobalData::UserProfile.reset(); }

    DataModel::ProfileData& Profile() { return *user->UserProfileData; }
    // The amount is reached by adding the difference, so setting a lower value is a negative
    // credit: going from 400 points to 150 adds -250. Going through AddResource lets open dialogs
    // and widgets follow the change.
    void Set(const std::string& id, int amount) {
        UserProfileExtensions::AddResource(*user, id, amount - UserProfileExtensions::GetResource(*user, id), "test", "");
    }
    int Amount(const std::string& id) { return UserProfileExtensions::GetResource(*user, id); }
    /// The configuration in use, each test loading its own.
    static Configurations& Edit() { return *std::const_pointer_cast<Configurations>(GlobalData::Configurations); }
    template <typename T>
    T* Find() {
        // A closed object can still be found until its destruction is carried out, so those marked
        // for it are passed over. Without this a test could get the dialog it has just closed.
        for (T* found : engine().FindObjectsOfType<T>())
            if (!found->gameObject().IsPendingDestroy()) return found;
        return nullptr;
    }
    template <typename Item, typename Dialog>
    std::vector<Item*> Steps(Dialog& dialog) {
        // Steps come in child order, and the tests take index i as row i of the table. Children
        // without the item component, or about to be destroyed, are left out so that they don't
        // shift the indexes.
        std::vector<Item*> items;
        for (GameObject* child : dialog.pathToGlory.Get()->children())
            if (auto* item = child->GetComponent<Item>(); item && !child->IsPendingDestroy()) items.push_back(item);
        return items;
    }
    // The dialog gets three frames to build its steps before it is looked up. The result is null
    // if no living dialog of the type exists, which the callers assert on before using it.
    template <typename Dialog>
    Dialog* Open(const char* name) {
        ui->ShowDialog(name);
        Frames(3);
        return Find<Dialog>();
    }
    // An unset handle counts as hidden. The check is on the hierarchy, so an object that is itself
    // active under a hidden parent is hidden as well.
    static bool Shown(const engine::Handle<GameObject>& object) { return object && object.Get()->activeInHierarchy(); }

    std::shared_ptr<UserData> user;
};

// --- the league track -------------------------------------------------------------------------

TEST_F(TrackTest, AStepOpensAtItsThresholdAndFillsFromThePreviousOne) {
    struct Case {
        int points;
        bool first, second, third;
        float fillFirst, fillSecond;
    };
    // The first thresholds are 100, 400 and 900. At 250 points the second step is filled by (250 -
    // 100) / (400 - 100) = 0.5, measured from the step before and not from zero. The rows at 100
    // and 400 show that reaching the threshold exactly opens the step.
    for (const Case& c : std::initializer_list<Case>{
             {50, false, false, false, 0.5f, 0}, {100, true, false, false, 1, 0}, {250, true, false, false, 1, 0.5f},
             {400, true, true, false, 1, 1}}) {
        SCOPED_TRACE(c.points);
        Set("league_rating_points", c.points);
        auto* dialog = Open<PathToGloryController>(DialogNameConstants::SERIES_PATH_TO_GLORY);
        ASSERT_NE(dialog, nullptr);
        const auto steps = Steps<PathToGloryItem>(*dialog);
        ASSERT_EQ(steps.size(), 12u);
        EXPECT_EQ(Shown(steps[0]->canClaimGO), c.first);
        EXPECT_EQ(Shown(steps[1]->canClaimGO), c.second);
        EXPECT_EQ(Shown(steps[2]->canClaimGO), c.third);
        EXPECT_EQ(Shown(steps[1]->canClaim2GO), c.second);
        EXPECT_FLOAT_EQ(steps[0]->progress.Get()->fillAmount(), c.fillFirst);
        EXPECT_FLOAT_EQ(steps[1]->progress.Get()->fillAmount(), c.fillSecond);
        EXPECT_EQ(steps[2]->points.Get()->text, "900");
        // The dialog is closed and given a frame before the next row, so that the next Open finds
        // a dialog built for the new points.
        dialog->OnClose();
        Frames(1);
    }
}

TEST_F(TrackTest, AClaimPaysRecordsRefreshesThenSavesAndLeavesTheOtherPrize) {
    Set("league_rating_points", 400);
    const int silver = Amount("silver");
    auto* dialog = Open<PathToGloryController>(DialogNameConstants::SERIES_PATH_TO_GLORY);
    ASSERT_NE(dialog, nullptr);
    auto* step = Steps<PathToGloryItem>(*dialog)[1];
    // The Bus is made after the points are set, so the claim's own events are what it holds and
    // the silver credit can be expected at the front.
    Bus bus;
    step->OnClaimClick();
    EXPECT_EQ(Amount("silver"), silver + 2000);
    // The league track records the row counted from zero, so the second step is stored as 1.
    EXPECT_EQ(Profile().SeriesPathToGlory.MainPrizeClaimed, std::vector<int>{1});
    EXPECT_TRUE(Shown(step->claimedGO));
    EXPECT_FALSE(Shown(step->canClaimGO));
    EXPECT_TRUE(Shown(step->canClaim2GO)) << "the second prize stays to be claimed";
    // The last two events are compared in order: the save is asked for first and the rating update
    // follows. What comes between the credit and these two is left open.
    const std::vector<std::string> tail(bus.entries().end() - 2, bus.entries().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"SAVE_GAME", "LEAGUE_RATING_UPDATED"}));
    EXPECT_EQ(bus.entries().front(), "silver+2000");

    step->OnClaimClick();
    EXPECT_EQ(Amount("silver"), silver + 2000) << "a claimed prize pays once";
    step->OnClaimVipClick();
    EXPECT_EQ(Profile().SeriesPathToGlory.VipPrizeClaimed, std::vector<int>{1});
    // The third step needs 900 points and the player has 400. Its handler is called directly, so
    // the refusal has to come from the claim itself and not from a hidden button.
    Steps<PathToGloryItem>(*dialog)[2]->OnClaimClick();
    EXPECT_EQ(Profile().SeriesPathToGlory.MainPrizeClaimed, std::vector<int>{1}) << "a locked step pays nothing";

    // With 150 points the first step (100) is still open and the second (400) is not, yet the
    // second keeps its claimed mark. The open dialog follows the change at once, with no frame in
    // between.
    Set("league_rating_points", 150);
    EXPECT_TRUE(Shown(step->claimedGO)) << "a claimed prize stays claimed when the points fall";
    auto* first = Steps<PathToGloryItem>(*dialog)[0];
    EXPECT_TRUE(Shown(first->canClaimGO));
    Set("league_rating_points", 50);
    EXPECT_FALSE(Shown(first->canClaimGO)) << "an unclaimed step locks again below its threshold";
}

TEST_F(TrackTest, AStepWhosePrizeOpensNoCrateStaysToBeClaimed) {
    // "crate_cards" reads as a crate, but the player's league has no row of its type.
    Edit().PathToGlory[1].prize = "crate_cards";
    // Both rows are changed, so the check holds whichever of the two the second level step takes
    // its prize from.
    for (std::size_t i : {1u, 2u}) Edit().Levels[i].prize = "crate_cards";
    Set("league_rating_points", 400);
    Set("xp", 720);
    auto* league = Open<PathToGloryController>(DialogNameConstants::SERIES_PATH_TO_GLORY);
    ASSERT_NE(league, nullptr);
    auto* step = Steps<PathToGloryItem>(*league)[1];
    step->OnClaimClick();
    // A claim that could not pay must leave no record, because a recorded step pays nothing more.
    // The player would lose the prize.
    EXPECT_TRUE(Profile().SeriesPathToGlory.MainPrizeClaimed.empty());
    EXPECT_TRUE(Shown(step->canClaimGO));
    league->OnClose();
    Frames(1);

    auto* levels = Open<LevelPathToGloryController>(DialogNameConstants::LEVEL_PATH_TO_GLORY);
    ASSERT_NE(levels, nullptr);
    auto* level = Steps<LevelPathToGloryItem>(*levels)[1];
    level->OnClaimClick();
    EXPECT_TRUE(Profile().UserLevelPathToGlory.MainPrizeClaimed.empty());
    EXPECT_TRUE(Shown(level->canClaimGO));
}

TEST_F(TrackTest, AStepWithoutASecondPrizeHidesItAndPaysNoSecond) {
    // An empty text stands for no second prize. The points are then set exactly to the threshold,
    // so the missing prize is the one thing that can hold the second claim back.
    Edit().PathToGlory[0].prizeVip.clear();
    Set("league_rating_points", 100);
    auto* dialog = Open<PathToGloryController>(DialogNameConstants::SERIES_PATH_TO_GLORY);
    ASSERT_NE(dialog, nullptr);
    auto* step = Steps<PathToGloryItem>(*dialog)[0];
    EXPECT_FALSE(Shown(step->prize2WholeObject));
    step->OnClaimVipClick();
    EXPECT_TRUE(Profile().SeriesPathToGlory.VipPrizeClaimed.empty());
}

TEST_F(TrackTest, TheCursorStandsOnTheStepWorkedOnAndBuyPointsAsksForWhatItLacks) {
    Set("league_rating_points", 400);
    auto* dialog = Open<PathToGloryController>(DialogNameConstants::SERIES_PATH_TO_GLORY);
    ASSERT_NE(dialog, nullptr);
    auto steps = Steps<PathToGloryItem>(*dialog);
    // With 400 points the second step is reached, so the cursor moves on to the third. What is
    // missing there is 900 - 400 = 500, the amount the alert asks for below.
    EXPECT_EQ(dialog->currentPointsGO.Get()->parent(), &steps[2]->gameObject()) << "the step of 900";
    dialog->BuyPoints();
    Frames(1);
    auto* alert = Find<LeaguePointsAlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->amount, 500);
    alert->Close(false);
    Frames(1);

    // The last threshold is 100 × 12² = 14400, so 20000 points lie beyond the whole track. No next
    // step exists: the cursor stays on the last one, and buying has no missing amount to ask for.
    Set("league_rating_points", 20000);
    EXPECT_EQ(dialog->currentPointsGO.Get()->parent(), &steps.back()->gameObject()) << "above every step: the last";
    dialog->BuyPoints();
    Frames(1);
    EXPECT_EQ(Find<LeaguePointsAlertController>(), nullptr);
}

TEST_F(TrackTest, AnEmptyLeagueTableShowsNoStepAndBuysNothing) {
    // The table is emptied before the dialog opens, so both building the steps and BuyPoints have
    // to work without a single row.
    Edit().PathToGlory.clear();
    auto* dialog = Open<PathToGloryController>(DialogNameConstants::SERIES_PATH_TO_GLORY);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Steps<PathToGloryItem>(*dialog).empty());
    dialog->BuyPoints();
    Frames(1);
    EXPECT_EQ(Find<LeaguePointsAlertController>(), nullptr);
}

TEST_F(TrackTest, AnUnreadablePrizeOffersNothingToClaim) {
    Edit().PathToGlory[0].prize = "nothing_known:5";
    // The threshold is reached, so the step would be open if its prize could be read. The direct
    // claim after it checks that nothing is recorded either.
    Set("league_rating_points", 100);
    auto* dialog = Open<PathToGloryController>(DialogNameConstants::SERIES_PATH_TO_GLORY);
    ASSERT_NE(dialog, nullptr);
    auto* step = Steps<PathToGloryItem>(*dialog)[0];
    EXPECT_FALSE(Shown(step->canClaimGO));
    step->OnClaimClick();
    EXPECT_TRUE(Profile().SeriesPathToGlory.MainPrizeClaimed.empty());
}

TEST_F(TrackTest, TheTutorialEventClaimsTheFirstStepAndMovesTheTutorialOnOnlyFromItsStage) {
    for (const TutorialStage stage : {TutorialStage::FIRST_RACE, TutorialStage::PATH_TO_GLORY_PLAYER}) {
        SCOPED_TRACE(static_cast<int>(stage));
        // The claims are cleared for the second round. Left in place, the first step would count
        // as claimed and the event would have nothing to do.
        Profile().SeriesPathToGlory = {};
        Profile().TutorialProgress = stage;
        // 500 points open two steps, 100 and 400. The record of row 0 alone therefore shows that
        // the event picks the first step and not whatever is open.
        Set("league_rating_points", 500);
        auto* dialog = Open<PathToGloryController>(DialogNameConstants::SERIES_PATH_TO_GLORY);
        ASSERT_NE(dialog, nullptr);
        EventManager::DispatchEvent("TUTORIAL_PATH_TO_GLORY_PLAYER_GET_PRIZE");
        EXPECT_EQ(Profile().SeriesPathToGlory.MainPrizeClaimed, std::vector<int>{0}) << "only the first step claims";
        EXPECT_EQ(Profile().TutorialProgress, stage == TutorialStage::PATH_TO_GLORY_PLAYER ? TutorialExtensions::GetNext(stage) : stage);
        dialog->OnClose();
        Frames(1);
    }
}

// --- the level track --------------------------------------------------------------------------

TEST_F(TrackTest, AtALevelsThresholdItsStepOpensWithoutTheHighlightAndTheTopLevelHasNone) {
    // 720 is exactly the threshold of the second step. A prize can be claimed from the threshold
    // on, while the highlight needs more than that, which the first step has.
    Set("xp", 720);
    auto* dialog = Open<LevelPathToGloryController>(DialogNameConstants::LEVEL_PATH_TO_GLORY);
    ASSERT_NE(dialog, nullptr);
    const auto steps = Steps<LevelPathToGloryItem>(*dialog);
    ASSERT_EQ(steps.size(), GlobalData::Configurations->Levels.size() - 1) << "the top level has no step";
    auto* second = steps[1];
    EXPECT_EQ(second->points.Get()->text, "720");
    EXPECT_TRUE(Shown(second->canClaimGO));
    EXPECT_TRUE(Shown(second->canClaim2GO));
    EXPECT_FALSE(Shown(second->prizeVipBg)) << "the highlight waits for more than the threshold";
    EXPECT_TRUE(Shown(steps[0]->prizeVipBg));
    EXPECT_FALSE(Shown(steps[2]->canClaimGO));
    // The third step runs from 720 to 1260, so at 720 its fill is (720 - 720) / 540 = 0.
    EXPECT_FLOAT_EQ(steps[2]->progress.Get()->fillAmount(), 0) << "the step fills from its own level's experience";
    EXPECT_EQ(dialog->currentPointsGO.Get()->parent(), &steps[2]->gameObject()) << "the cursor stands on the level reached";

    second->OnClaimClick();
    // The league track marks a claimed prize on its step, while here the prize object is hidden.
    // The second prize has an object of its own and stays.
    EXPECT_FALSE(Shown(second->prize1WholeObject)) << "a claimed prize leaves the step";
    EXPECT_TRUE(Shown(second->prize2WholeObject));
    EXPECT_EQ(Profile().UserLevelPathToGlory.MainPrizeClaimed, std::vector<int>{2}) << "claims keep the level, not the row";
}

TEST_F(TrackTest, TheHubWidgetCountsEveryWaitingPrizeAndFallsByOnePerClaim) {
    Set("xp", 720);
    auto* widget = ResourcesManager::InstantiateTemplate<MapArenaPathToGlory>(&ui->GetCurrentScreen()->gameObject(),
                                                                              MapArenaPathToGlory::kTemplatePath);
    ASSERT_NE(widget, nullptr);
    Frames(1);
    // At 720 two levels are open with two prizes each, which makes 4. One second prize claimed
    // leaves 3. The next prize is then clicked twice but pays once, so the count stops at 2.
    EXPECT_EQ(widget->markerCounter.Get()->text, "4");
    EXPECT_TRUE(Shown(widget->active));
    EXPECT_EQ(widget->pointsNum.Get()->text, "720/1260");
    EXPECT_EQ(widget->currentPointsNum.Get()->text, "720");
    auto* dialog = Open<LevelPathToGloryController>(DialogNameConstants::LEVEL_PATH_TO_GLORY);
    ASSERT_NE(dialog, nullptr);
    auto steps = Steps<LevelPathToGloryItem>(*dialog);
    steps[0]->OnClaimVipClick();
    EXPECT_EQ(widget->markerCounter.Get()->text, "3");
    steps[1]->OnClaimClick();
    steps[1]->OnClaimClick();
    EXPECT_EQ(widget->markerCounter.Get()->text, "2");
    // Two prizes are still unclaimed, but with no experience their levels are locked again. The
    // count takes in open and unclaimed prizes, so it falls to 0.
    Set("xp", 0);
    EXPECT_EQ(widget->markerCounter.Get()->text, "0");
    EXPECT_TRUE(Shown(widget->unactive));
}

TEST_F(TrackTest, TheCountUpReachesTheNewExperienceInHalfASecondOfTruncatedSteps) {
    auto* widget = ResourcesManager::InstantiateTemplate<MapArenaPathToGlory>(&ui->GetCurrentScreen()->gameObject(),
                                                                              MapArenaPathToGlory::kTemplatePath);
    ASSERT_NE(widget, nullptr);
    // With this off the widget doesn't follow a plain resource change. It keeps the old value
    // until the animation event below starts the count-up.
    widget->usingEventResourceChange = false;
    Frames(1);
    Set("xp", 100);
    EXPECT_EQ(widget->currentPoints, 0) << "a plain change is left to the count-up";
    EventManager::DispatchEvent("PLAYER_EXP_UPDATED_FOR_ANIMATION");
    EXPECT_TRUE(Shown(widget->expSplashAnimator));
    std::vector<int> shown;
    // The loop stops at the target or after 40 frames, so a count-up that never arrives fails the
    // checks below instead of hanging the test.
    for (int frame = 0; frame < 40 && widget->currentPoints != 100; ++frame) {
        Frames(1);
        shown.push_back(widget->currentPoints);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 100);
    // At 30 frames a second: one frame's wait, then half a second of steps.
    EXPECT_GE(shown.size(), 15u);
    EXPECT_LE(shown.size(), 18u);
    // Neighbouring values may be equal, but the number shown must not step back on its way to 100.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
    EXPECT_EQ(widget->pointsNum.Get()->text, "100/300");
}

TEST_F(TrackTest, TheLevelTrackHidesTheHubsSplashOnceBuiltAndClosesWithAllDialogs) {
    auto* widget = ResourcesManager::InstantiateTemplate<MapArenaPathToGlory>(&ui->GetCurrentScreen()->gameObject(),
                                                                              MapArenaPathToGlory::kTemplatePath);
    ASSERT_NE(widget, nullptr);
    widget->OnClick();
    auto* splash = SplashScreenController::Instance();
    // One counter serves both waits: up to 120 frames for the dialog to appear, and 240 in total
    // until the splash is gone. The bounds end the test if either doesn't happen.
    int frames = 0;
    while (!Find<LevelPathToGloryController>() && frames++ < 120) Frames(1);
    ASSERT_NE(Find<LevelPathToGloryController>(), nullptr);
    while (splash->IsActive() && frames++ < 240) Frames(1);
    EXPECT_FALSE(splash->IsActive());
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    Frames(1);
    EXPECT_EQ(Find<LevelPathToGloryController>(), nullptr);
}

TEST_F(TrackTest, TheLevelTracksBuyPointsAsksOnlyBelowTheTop) {
    auto* dialog = Open<LevelPathToGloryController>(DialogNameConstants::LEVEL_PATH_TO_GLORY);
    ASSERT_NE(dialog, nullptr);
    // The alert is found by part of its object's name, and closed dialogs are skipped. The cast on
    // the last return gives both returns the same type, which the lambda's deduced result needs.
    auto opened = [&] {
        for (DialogController* d : engine().FindObjectsOfType<DialogController>())
            if (d->IsOpened() && d->gameObject().name().find("PlayerExperienceAlert") != std::string::npos) return d;
        return static_cast<DialogController*>(nullptr);
    };
    dialog->BuyPoints();
    Frames(1);
    ASSERT_NE(opened(), nullptr);
    opened()->Close(false);
    Frames(1);
    // The last row's minExp is the top of the track. Ten above it nothing is left to buy, so no
    // alert may open.
    Set("xp", GlobalData::Configurations->Levels.back().minExp + 10);
    dialog->BuyPoints();
    Frames(1);
    EXPECT_EQ(opened(), nullptr);
    // The table is emptied while the dialog is open, so BuyPoints has to check for rows at the
    // time of the click.
    Edit().Levels.clear();
    dialog->BuyPoints();
    Frames(1);
    EXPECT_EQ(opened(), nullptr) << "no rows: nothing to buy";
}

}  // namespace

/** @file hub_tutorial_rule_test.cpp The hub's choice of scripted tutorial by stage: the finish counter and the paths to glory. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "car/look/places/menu_scene.h"
#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "career/map_arena_screen_controller.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "garage/state/car_context_manager.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/tutorial_stage.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "tutorial/dialogs/tutorial_dialog_templates.h"
#include "tutorial/dialogs/tutorial_one_step_dialogs.h"
#include "tutorial/dialogs/tutorial_path_to_glory_dialogs.h"
#include "ui/ui_controller.h"

namespace {

using career_test::CareerTest;

/// The stage at each "SAVE_GAME".
struct StageSaves {
    std::vector<TutorialStage> stages;
    // Reads the stage at the moment of the event and ignores the event itself, so a save sent
    // before the stage moved would show the old stage.
    void On(Events::Event&) { stages.push_back(GlobalData::Profile()->TutorialProgress); }
};

// Opens the hub at a chosen tutorial stage and counts which tutorial dialogs appear. The car's
// finishes, the rating points and the completed stages are the inputs; the stage left in the
// profile and the open dialogs are the results.
class HubTutorialRule : public CareerTest {
protected:
    HubTutorialRule() {
        auto config = career_test::MakeConfiguration();
        PathToGloryConfig first;
        // The two limits the path-to-glory cases are built around: 50 rating points for the
        // player's dialog, and 5 finishes, the start of rank 1, for the car's.
        first.points = 50;
        config->PathToGlory.push_back(first);
        CarRacingRewardsConfig rank0, rank1;
        rank1.index = 1;
        rank1.racingPointsMin = 5;
        config->CarRacingRewards = {rank0, rank1};
        GlobalData::Configurations = config;
        MenuScene::Register(engine());
        CareerTemplates::RegisterMenuScene(engine());
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        CareerTemplates::Register();
        TutorialDialogTemplates::Register();
        Profile().IsAcceptPrivacyPolicy = true;
        user->prevLeagueIndex = 1;
        // Shared with the user's car list, so a finish count set here is the one the hub reads.
        car = user->Cars.front();
    }

    // The stage is written before the screen is shown, because the hub picks its tutorial while it
    // sets itself up.
    MapArenaScreenController* OpenHub(TutorialStage stage) {
        Profile().TutorialProgress = stage;
        ui->ShowScreen(ScreenType::Map, {}, true);
        Frames(40);
        return ui->GetOpenedScreen<MapArenaScreenController>(ScreenType::Map);
    }
    // Counts the active objects that carry a T. Objects waiting for destruction are left out, so a
    // dialog closed a moment ago does not count.
    template <typename T>
    int Open() {
        int count = 0;
        for (engine::GameObject* object : engine().AllObjects())
            count += object->activeInHierarchy() && !object->IsPendingDestroy() && object->GetComponent<T>();
        return count;
    }

    UiController* ui = nullptr;
    std::shared_ptr<DataModel::CarData> car;
};

TEST_F(HubTutorialRule, TheFinishCounterMovesTheStageAtFourFinishesBeforeTheGarageTutorialOpens) {
    // One finish below the limit and one at it: 3 leaves the stage alone and opens nothing, 4
    // completes it and opens the garage tutorial.
    for (int finishes : {3, 4}) {
        SCOPED_TRACE(finishes);
        car->FinishCount = finishes;
        // Each round starts without completed stages, so the count of 1 below comes from this
        // opening alone.
        Profile().TutorialCompleteStages.clear();
        auto saves = std::make_shared<StageSaves>();
        // Added before the hub opens, since the save to be caught happens during the opening.
        EventManager::AddEventListener("SAVE_GAME", Events::EventHandler::Bind(saves, &StageSaves::On));
        ASSERT_NE(OpenHub(TutorialStage::WAIT_FINISH_COUNTER_4), nullptr);
        const bool moves = finishes == 4;
        EXPECT_EQ(Profile().TutorialProgress, moves ? TutorialStage::COMPLETED : TutorialStage::WAIT_FINISH_COUNTER_4);
        EXPECT_EQ(Open<TutorialMapToGarageController>(), moves ? 1 : 0);
        const auto& done = Profile().TutorialCompleteStages;
        EXPECT_EQ(std::count(done.begin(), done.end(), TutorialStage::WAIT_FINISH_COUNTER_4), moves ? 1 : 0);
        // The moved stage is saved.
        EXPECT_EQ(std::count(saves->stages.begin(), saves->stages.end(), TutorialStage::COMPLETED) > 0, moves);
        // Built from the same object and method as the one added, which is what identifies the
        // listener. Left in place, it would go on recording in the next round.
        EventManager::RemoveEventListener("SAVE_GAME", Events::EventHandler::Bind(saves, &StageSaves::On));
        ui->CloseAllScreens();
        Frames(2);
    }
}

TEST_F(HubTutorialRule, AResourceChangeAtTheFinishCounterWaitsForAnOpenCarListTutorial) {
    car->FinishCount = 4;
    // Opened at COMPLETED so that the opening itself does not act on the 4 finishes; the stage is
    // set back only after the blocking dialog is up.
    ASSERT_NE(OpenHub(TutorialStage::COMPLETED), nullptr);
    ui->ShowDialog("TutorialMapToCarlist");
    Profile().TutorialProgress = TutorialStage::WAIT_FINISH_COUNTER_4;
    // Adding a resource makes the open hub check its tutorial again, with no new opening.
    UserProfileExtensions::AddResource(*user, "silver", 5, "test", "");
    EXPECT_EQ(Profile().TutorialProgress, TutorialStage::WAIT_FINISH_COUNTER_4) << "a car-list tutorial is open";
    EXPECT_EQ(Open<TutorialOpenCarlist>(), 1);

    for (engine::GameObject* object : engine().AllObjects())
        if (auto* dialog = object->GetComponent<TutorialOpenCarlist>()) dialog->Close(false);
    // Lets the closed dialog go before the next change; otherwise it could still hold the stage
    // back.
    Frames(1);
    UserProfileExtensions::AddResource(*user, "silver", 5, "test", "");
    EXPECT_EQ(Profile().TutorialProgress, TutorialStage::COMPLETED);
    // A newly opened dialog, as the earlier one was closed above.
    EXPECT_EQ(Open<TutorialOpenCarlist>(), 1);
}

TEST_F(HubTutorialRule, AtThePlayerPathToGloryStageThePlayerDialogWinsAndNeitherOpensTwice) {
    struct Case {
        int points, finishes;
        bool carDone;
        int player, car;
    };
    // At 50 points and 5 finishes both limits are met and the player's dialog wins. At 49 points
    // the car's dialog opens with 5 finishes but not with 4, nor when its stage is already
    // completed. At 50 points no finishes are needed.
    for (const Case& c : {Case{50, 5, false, 1, 0}, Case{49, 5, false, 0, 1}, Case{49, 4, false, 0, 0},
                          Case{49, 5, true, 0, 0}, Case{50, 0, false, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.finishes) + " finishes");
        Profile().Resources["league_rating_points"] = c.points;
        car->FinishCount = c.finishes;
        Profile().TutorialCompleteStages.clear();
        if (c.carDone) Profile().TutorialCompleteStages.push_back(TutorialStage::PATH_TO_GLORY_CAR);
        ASSERT_NE(OpenHub(TutorialStage::PATH_TO_GLORY_PLAYER), nullptr);
        EXPECT_EQ(Open<TutorialPathToGloryPlayer>(), c.player);
        EXPECT_EQ(Open<TutorialPathToGloryCar>(), c.car);
        // The hub set up again over an open path-to-glory tutorial opens no second one.
        if (c.player + c.car > 0) {
            // Covering the hub with the garage and closing that again makes the hub set itself up
            // a second time while the tutorial is still open.
            ui->ShowScreen(ScreenType::Garage, {}, true);
            Frames(5);
            ui->CloseScreen(ui->GetCurrentScreen());
            Frames(40);
            EXPECT_EQ(Open<TutorialPathToGloryPlayer>() + Open<TutorialPathToGloryCar>(), 1);
        }
        // Clears the dialogs as well as the hub, so the next case counts from zero.
        ui->CloseAllScreens();
        Frames(2);
    }
}

}  // namespace

/** @file main_menu_test.cpp The main menu: its player card, a pending retry, which taps open the garage, and the car-switch overlay. */
#include <gtest/gtest.h>

#include "car/look/garage_car.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "car/look/places/menu_scene.h"
#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "career/main_menu_screen.h"
#include "engine/ui/ui_templates.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_look_data.h"
#include "profile/tutorial_stage.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using career_test::CareerTest;

// Opens the main menu over the real menu scene and checks what it shows and when it leaves for the
// garage. The fixture registers the scene and the templates, then creates the UI; tests set up
// cars and flags first, because the menu reads them as it opens. Taps are handed straight to the
// menu, with flags telling whether they touched a control. Car switches are followed frame by
// frame through the car standing in the scene and the state of the overlay.
class MainMenu : public CareerTest {
protected:
    explicit MainMenu(int activeCars = 5) {
        GlobalData::Configurations = career_test::MakeConfiguration(activeCars);
        MenuScene::Register(engine());
        CareerTemplates::RegisterMenuScene(engine());
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        CareerTemplates::Register();
        Profile().IsAcceptPrivacyPolicy = true;
        Profile().TutorialProgress = TutorialStage::COMPLETED;
        user->prevLeagueIndex = 1;
    }

    MainMenuScreen* Open() {
        ui->ShowScreen(ScreenType::MainMenuScreen, {}, false);
        Frames(40);
        return ui->GetOpenedScreen<MainMenuScreen>(ScreenType::MainMenuScreen);
    }
    // False as well when no screen is open, so it can be asked at any moment.
    bool GarageOpen() const { return ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Garage; }

    UiController* ui = nullptr;
};

// TEST_F creates its fixture without arguments, so a different number of active cars needs a class
// of its own.
class MainMenuOfForty : public MainMenu {
protected:
    MainMenuOfForty() : MainMenu(40) {}
};

}  // namespace

TEST_F(MainMenuOfForty, TheCardReadsLevelCupsAndOwnedOfActiveCars) {
    // With the car_0 the player starts with, this makes 3 owned out of 40 active.
    Own("car_1");
    Own("car_2");
    UserProfileExtensions::AddResource(*user, "league_rating_points", 150, "test", "na");
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Initialized());
    EXPECT_EQ(menu->carsCount->text, "3/40 car_list") << "the inactive model is not counted";
    EXPECT_EQ(menu->cupsCount->text, "150 online_rank");
    EXPECT_EQ(menu->level->text, "1 level");
    // The car by its name (here the text's key, as the fixture has no texts), never its model id.
    EXPECT_EQ(menu->carName->text, "car_car_0");
    ASSERT_TRUE(MapMenuCarPlaceController::IsInstantiated());
    ASSERT_TRUE(MapMenuCarPlaceController::Instance()->CurrentCar());
    EXPECT_EQ(MapMenuCarPlaceController::Instance()->CurrentCar()->carData->Model, "car_0");

    UserProfileExtensions::AddResource(*user, "league_rating_points", 5, "test", "na");
    // Read without a frame in between: the card follows the resource change at once, 150 + 5.
    EXPECT_EQ(menu->cupsCount->text, "155 online_rank");
    menu->OnClickNextCar();
    Frames(2);
    // Compared with the carousel's own choice, so the test does not depend on which car comes
    // next; the line below makes sure that it changed.
    EXPECT_EQ(menu->carName->text, "car_" + menu->carousel.player->Model.value_or(""));
    EXPECT_NE(menu->carName->text, "car_car_0");
}

TEST_F(MainMenu, APendingRetryLeavesItWithoutCardOrCarAndKeepsTheFlags) {
    // Set before the menu opens, as the menu decides on a retry while opening.
    user->RetryCurrentRace = true;
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(user->RetryCurrentRace);
    EXPECT_EQ(menu->carsCount->text, "");
    EXPECT_EQ(menu->nickname->text, "");
    // Either the car place was never created or it stands empty. The order matters: the instance
    // is asked for its car only once it is known to exist.
    const bool noCar = !MapMenuCarPlaceController::IsInstantiated() || !MapMenuCarPlaceController::Instance()->CurrentCar();
    EXPECT_TRUE(noCar);
}

TEST_F(MainMenu, OnlyATapBegunOnTheSceneOpensTheGarage) {
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    // The last two values tell whether the tap began on a control and whether it ended on one.
    // Either of them alone is enough to keep the garage closed.
    menu->OnFingerTap({0, {10, 10}, true, false});
    Frames(5);
    EXPECT_FALSE(GarageOpen()) << "a tap that started on a button";
    menu->OnFingerTap({0, {10, 10}, false, true});
    Frames(5);
    EXPECT_FALSE(GarageOpen()) << "a tap ending on a control";
    menu->OnFingerTap({0, {10, 10}, false, false});
    Frames(10);
    EXPECT_TRUE(GarageOpen());
}

TEST_F(MainMenu, ATapOnTheViewOpensTheGarageButNotOneThatBeganOnAControl) {
    ASSERT_NE(Open(), nullptr);  // the menu scene and its camera are up from here on
    ui->ShowScreen(ScreenType::Map, {}, false);
    Frames(40);
    // The menu is shown a second time, with its scene already built, and tapped without waiting
    // for a frame.
    ui->ShowScreen(ScreenType::MainMenuScreen, {}, false);
    auto* menu = ui->GetOpenedScreen<MainMenuScreen>(ScreenType::MainMenuScreen);
    ASSERT_NE(menu, nullptr);
    menu->OnFingerTap({0, {10, 10}, true, false});
    Frames(10);
    EXPECT_FALSE(GarageOpen()) << "a press on a control is no tap of the view";
    menu->OnFingerTap({0, {10, 10}, false, false});
    Frames(10);
    EXPECT_TRUE(GarageOpen());
}

TEST_F(MainMenu, ACarWithAnUncachedBodyVinylSwitchesUnderTheOverlayAndNeverUnderASecond) {
    // The overlay has to exist before the switch, since the menu works through its single
    // instance.
    ASSERT_NE(engine::ui::InstantiateTemplate("Ui/SplashScreen", nullptr), nullptr);
    ASSERT_TRUE(SplashScreenController::IsInstantiated());
    SplashScreenController* splash = SplashScreenController::Instance();
    auto painted = Own("car_1");
    // A vinyl on the body is what makes this car slow to show and so calls for the overlay.
    DataModel::VinylItem vinyl;
    vinyl.TargetType = DataModel::VinylTargetType::Body;
    painted->Vinyls.push_back(vinyl);
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(splash->IsActive());
    // The model of the car now in the scene, or an empty string while none stands there, as can
    // happen in the middle of a switch.
    auto standing = [] {
        auto car = MapMenuCarPlaceController::Instance()->CurrentCar();
        return car && car->carData ? car->carData->Model.value_or("") : std::string();
    };
    // Gives the number of cars when the model is missing, which is one past the last valid entry.
    const auto index = [&](const std::string& model) {
        for (std::size_t i = 0; i < menu->carousel.cars.size(); ++i)
            if (menu->carousel.cars[i]->Model == model) return i;
        return menu->carousel.cars.size();
    };
    menu->carousel.SelectEntry(index("car_1"));
    // The first flag falls if the overlay, once shown, is gone while car_1 does not yet stand.
    // Frames before the overlay first appears are not judged.
    bool coveredWhileSwitching = true, shownOnce = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        if (splash->IsActive() && splash->currentType == SplashScreenType::CAR_SWITCH) shownOnce = true;
        if (standing() != "car_1" && shownOnce && !splash->IsActive()) coveredWhileSwitching = false;
    }
    EXPECT_TRUE(shownOnce);
    EXPECT_TRUE(coveredWhileSwitching);
    EXPECT_EQ(standing(), "car_1");
    EXPECT_FALSE(splash->IsActive()) << "the overlay goes once the car stands";

    // Back to the plain car, so that choosing car_1 below is a real switch again.
    menu->carousel.SelectEntry(index("car_0"));
    Frames(10);
    // Another overlay is already up when the switch begins. The switch must leave it in place, yet
    // still bring car_1 into the scene.
    splash->ShowByTypeImmidiate(SplashScreenType::DEFAULT);
    menu->carousel.SelectEntry(index("car_1"));
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_NE(splash->currentType, SplashScreenType::CAR_SWITCH) << "no second overlay over the loading one";
    }
    EXPECT_EQ(standing(), "car_1");
}

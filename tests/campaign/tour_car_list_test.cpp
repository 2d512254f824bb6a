/** @file tour_car_list_test.cpp The league car list: owned cars first, each part by rising rating, and the league garage a press opens. */
#include <gtest/gtest.h>

#include "campaign/campaign_templates.h"
#include "campaign/tour_car_list_screen_controller.h"
#include "career/career_fixture.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/garage_screen_controller.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

using engine::GameObject;

class TourCarListTest : public career_test::CareerTest {
protected:
    // GarageArena gets a bare ScreenController, which is enough for a press to open a screen of
    // that type without building a real garage.
    TourCarListTest() {
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        CampaignTemplates::Register();
        engine::ui::RegisterTemplate("Ui/Screens/GarageArena", [](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ScreenController>();
        });
    }
    // Searches depth first, parent before children, and returns the first match. Inactive objects
    // do not count, so a hidden button is reported as missing. Null when nothing matches.
    static GameObject* Named(GameObject& object, const std::string& name) {
        if (object.name() == name && object.activeInHierarchy()) return &object;
        for (GameObject* child : object.children())
            if (GameObject* found = Named(*child, name)) return found;
        return nullptr;
    }

    // The condition is tested before each frame, so no frame runs if it already holds, and once
    // more at the end to give the result. It can therefore be called many times and should have no
    // side effects.
    template <typename Condition>
    bool FramesUntil(Condition condition, int limit = 300) {
        for (int i = 0; i < limit && !condition(); ++i) Frames(1);
        return condition();
    }

    UiController* ui = nullptr;
};

TEST_F(TourCarListTest, OwnedCarsComeFirstThenTheOthersEachByRisingRating) {
    // car_4 is the strongest car; owned, it still comes before every car not owned.
    Own("car_4");
    std::vector<std::string> models;
    for (const auto& car : TourCarListScreenController::SortedCars()) models.push_back(car->Source.id);
    // car_0 is owned through the fixture and car_4 through the line above. They form the first
    // part, and car_1 to car_3 follow as the second.
    EXPECT_EQ(models, (std::vector<std::string>{"car_0", "car_4", "car_1", "car_2", "car_3"}));
    // The logged order differs from the returned one: here car_4 stands last although it is owned.
    EXPECT_TRUE(Logged("Tour cars: car_0, car_1, car_2, car_3, car_4"));
}

TEST_F(TourCarListTest, APressOpensTheLeagueGarageForThatCarKeepingTheListAndReturnCloses) {
    // The cast gives null both when no screen opened and when the screen has another type, so the
    // assert below covers both.
    auto* list = dynamic_cast<TourCarListScreenController*>(ui->ShowScreen(ScreenType::TourCarListScreen, {}, true));
    ASSERT_TRUE(list);
    // Chooses the league use of the list; the tour tests call InitializeTour at this point
    // instead.
    list->InitializeArena();
    Frames(2);
    EXPECT_TRUE(list->IsInit());
    // Each button's object carries the car's id as its name, which is how the test finds it.
    GameObject* car = Named(list->gameObject(), "car_2");
    ASSERT_TRUE(car) << "no button for car_2";
    engine::ui::Pointer::Tap(*car);
    Frames(2);
    ASSERT_EQ(ui->GetCurrentScreen()->Type, ScreenType::GarageArena);
    // The list stays on the stack under the garage.
    EXPECT_EQ(ui->Screens().size(), 2u);

    ui->CloseScreen(ui->GetCurrentScreen());
    Frames(2);
    // Comparing pointers shows that the same list came back and not a newly built one.
    ASSERT_EQ(ui->GetCurrentScreen(), list);
    list->OnClickReturn();
    Frames(1);
    EXPECT_TRUE(ui->Screens().empty());
}

}  // namespace

namespace {

class TourCarListTourTest : public TourCarListTest {
protected:
    TourCarListTourTest() {
        // Both paths get a GarageScreenController so that a test can read its tourConfig. The two
        // screens are told apart by their Type.
        for (const char* path : {"Ui/Screens/GarageTour", "Ui/Screens/CarClaim"})
            engine::ui::RegisterTemplate(path, [](GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<GarageScreenController>();
            });
        // car_2 needs 10 blueprints for its first star.
        auto* config = const_cast<Configurations*>(GlobalData::Configurations.get());
        for (auto& row : config->Cars)
            if (row.id == "car_2") row.blueprintsPerStar = {10, 20};
        // Number 2 is looked for later in the garage's tourConfig, to show that the mission was
        // passed along.
        mission.chapter = 1;
        mission.number = 2;
    }
    // The mission is set before the first frames run, so the list is filled with it already in
    // place. Returns null if the screen did not open.
    TourCarListScreenController* OpenForTour() {
        auto* list = dynamic_cast<TourCarListScreenController*>(ui->ShowScreen(ScreenType::TourCarListScreen, {}, true));
        if (list) list->InitializeTour(mission);
        Frames(2);
        return list;
    }
    // Takes the context from the list's own cars, so OnCarSelected receives an object that the
    // list itself holds. Null if the model is not listed.
    std::shared_ptr<CarContextGlobal> CarOf(TourCarListScreenController& list, const std::string& model) {
        for (const auto& car : list.cars)
            if (car->Source.id == model) return car;
        return nullptr;
    }
    TourConfig mission;
};

TEST_F(TourCarListTourTest, AnUnownedCarWithEnoughBlueprintsIsClaimedAndOneWithoutOpensTheTourGarageWithTheMission) {
    auto* list = OpenForTour();
    ASSERT_TRUE(list);
    // No blueprints have been given yet and the first star costs 10, so this selection must lead
    // to the garage.
    list->OnCarSelected(CarOf(*list, "car_2"));
    Frames(3);
    ASSERT_EQ(ui->GetCurrentScreen()->Type, ScreenType::GarageTour) << "a car without enough blueprints was claimed";
    auto* garage = dynamic_cast<GarageScreenController*>(ui->GetCurrentScreen());
    ASSERT_TRUE(garage && garage->tourConfig);
    EXPECT_EQ(garage->tourConfig->number, 2);
    EXPECT_EQ(ui->Screens().size(), 2u) << "the list was not kept";

    // The garage is closed first so that the second selection starts from the list again.
    ui->CloseScreen(garage);
    Frames(2);
    // Blueprints are a resource named "bp_" plus the car's id. Ten is exactly the first step, so
    // reaching the step is enough.
    UserProfileExtensions::AddResource(*user, "bp_car_2", 10, "test", "");
    list->OnCarSelected(CarOf(*list, "car_2"));
    ASSERT_TRUE(FramesUntil([&] { return ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::CarClaim; }));
}

TEST_F(TourCarListTourTest, NextOpensTheActiveCarsTourGarage) {
    auto* list = OpenForTour();
    ASSERT_TRUE(list);
    // No car is selected first, so Next has to fall back on the active one.
    list->OnClickNext();
    Frames(3);
    ASSERT_EQ(ui->GetCurrentScreen()->Type, ScreenType::GarageTour);
    EXPECT_TRUE(dynamic_cast<GarageScreenController*>(ui->GetCurrentScreen())->tourConfig);
}

// Needs no fixture: the check is static and works from the row and the blueprint count alone.
TEST(TourCarListClaim, DefaultStarsOutsideTheBlueprintStepsCannotBeClaimed) {
    struct Case {
        int starsDefault;
        std::vector<int> steps;
        int blueprints;
        bool claimable;
    };
    // The default stars count from one into the steps: 1 reads 10 and 2 reads 20. So 10 blueprints
    // are enough for one star and 9 are not. Stars 0 and 3 point outside the two steps, and an
    // empty list has no step at all, so even 99 blueprints claim nothing.
    for (const Case& c : std::initializer_list<Case>{{1, {10, 20}, 10, true},
                                                      {1, {10, 20}, 9, false},
                                                      {2, {10, 20}, 20, true},
                                                      {0, {10, 20}, 99, false},
                                                      {3, {10, 20}, 99, false},
                                                      {1, {}, 99, false}}) {
        CarConfig row;
        row.id = "car";
        row.starsDefault = c.starsDefault;
        row.blueprintsPerStar = c.steps;
        EXPECT_EQ(TourCarListScreenController::CanClaimFromList(row, c.blueprints), c.claimable)
            << "stars " << c.starsDefault << ", " << c.blueprints << " blueprints";
    }
}

}  // namespace

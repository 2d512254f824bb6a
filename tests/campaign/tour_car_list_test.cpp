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
#include "garage/state/car_context_manager.h"
#include "ui/ui_controller.h"

namespace {

using engine::GameObject;

class TourCarListTest : public career_test::CareerTest {
protected:
    TourCarListTest() {
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        CampaignTemplates::Register();
        engine::ui::RegisterTemplate("Ui/Screens/GarageArena", [](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ScreenController>();
        });
    }
    static GameObject* Named(GameObject& object, const std::string& name) {
        if (object.name() == name && object.activeInHierarchy()) return &object;
        for (GameObject* child : object.children())
            if (GameObject* found = Named(*child, name)) return found;
        return nullptr;
    }

    UiController* ui = nullptr;
};

TEST_F(TourCarListTest, OwnedCarsComeFirstThenTheOthersEachByRisingRating) {
    // car_4 is the strongest car; owned, it still comes before every car not owned.
    Own("car_4");
    std::vector<std::string> models;
    for (const auto& car : TourCarListScreenController::SortedCars()) models.push_back(car->Source.id);
    EXPECT_EQ(models, (std::vector<std::string>{"car_0", "car_4", "car_1", "car_2", "car_3"}));
    EXPECT_TRUE(Logged("Tour cars: car_0, car_1, car_2, car_3, car_4"));
}

TEST_F(TourCarListTest, APressOpensTheLeagueGarageForThatCarKeepingTheListAndReturnCloses) {
    auto* list = dynamic_cast<TourCarListScreenController*>(ui->ShowScreen(ScreenType::TourCarListScreen, {}, true));
    ASSERT_TRUE(list);
    list->InitializeArena();
    Frames(2);
    EXPECT_TRUE(list->IsInit());
    GameObject* car = Named(list->gameObject(), "car_2");
    ASSERT_TRUE(car) << "no button for car_2";
    engine::ui::Pointer::Tap(*car);
    Frames(2);
    ASSERT_EQ(ui->GetCurrentScreen()->Type, ScreenType::GarageArena);
    EXPECT_EQ(ui->Screens().size(), 2u);

    ui->CloseScreen(ui->GetCurrentScreen());
    Frames(2);
    ASSERT_EQ(ui->GetCurrentScreen(), list);
    list->OnClickReturn();
    Frames(1);
    EXPECT_TRUE(ui->Screens().empty());
}

}  // namespace

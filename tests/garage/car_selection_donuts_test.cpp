/** @file car_selection_donuts_test.cpp The donuts car selection: its cars and order, showing again, leaving, a pick and the markers. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/car_selection_donuts_controller.h"
#include "garage/screens/car_selection_donuts_template.h"
#include "garage/screens/target_ui_car_bonus_controller.h"
#include "profile/car_data.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/terminal/ui_tree_view.h"
#include "ui/ui_controller.h"

namespace {

// Cars of one model differ by id alone, which lets a test follow each of them through sorting. All
// have one star, so stars do not separate their ratings.
std::shared_ptr<DataModel::CarData> Car(const std::string& model, const std::string& id, bool active = true) {
    auto car = std::make_shared<DataModel::CarData>();
    car->Model = model;
    car->Id = id;
    car->IsActive = active;
    car->Stars = 1;
    return car;
}

// Gives the profile a fixed garage, records the model-change and save events, and opens the
// selection above a map screen. Tests compare three orders: the profile's, the controller's items,
// and the context's Items, which fill up over several frames.
class CarSelectionDonutsTest : public testing_support::GlobalsTest {
protected:
    CarSelectionDonutsTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        // In profile order the ids are a, b, c, d, e. With b inactive, four cars remain, and a and
        // d share a model.
        auto& cars = GlobalData::UserProfile->Cars;
        // Two of one model rate alike; the inactive one is left out.
        for (const auto& car : {Car("hatch_gt", "a"), Car("muscle_v8", "b", false), Car("compact_rs", "c"),
                                Car("hatch_gt", "d"), Car("gt_berlinetta", "e")})
            cars.push_back(car);
        GlobalData::UserProfile->UserProfileData->ActiveCarModel = "hatch_gt";
        for (const char* name : {"ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"}) EventManager::AddEventListener(name, Handler());
    }
    ~CarSelectionDonutsTest() override {
        // Same names as in the constructor: a listener left behind would point at a destroyed
        // fixture.
        for (const char* name : {"ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"}) EventManager::RemoveEventListener(name, Handler());
        GlobalData::UserProfile.reset();
    }
    void OnEvent(Events::Event& e) { events.push_back(e.Type()); }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &CarSelectionDonutsTest::OnEvent); }

    CarSelectionDonutsController* Open() {
        CarSelectionDonutsTemplate::Register();
        for (const char* path : {"Ui/Screens/Donuts", "Ui/Screens/Map"})
            engine::ui::RegisterTemplate(path, [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<ScreenController>();
            });
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        ui->ShowScreen(ScreenType::Map, {}, false);
        auto* screen = dynamic_cast<CarSelectionDonutsController*>(
            ui->ShowScreen(CarSelectionDonutsController::kTemplatePath, ScreenType::Donuts, {}, true));
        return screen;
    }
    // Reduces items to their cars' ids so that two lists can be compared by order and content at
    // once.
    std::vector<std::string> Ids(const std::vector<std::shared_ptr<CarSelectionDonutsItem>>& items) const {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->Source->Id);
        return ids;
    }

    std::vector<std::string> events;
    UiController* ui = nullptr;
};

TEST_F(CarSelectionDonutsTest, OnlyActiveCarsByRatingFallingTiesInProfileOrderOneTileAFrame) {
    CarSelectionDonutsController* screen = Open();
    ASSERT_NE(screen, nullptr);
    std::vector<std::shared_ptr<DataModel::CarData>> wanted;
    for (const auto& car : GlobalData::UserProfile->Cars)
        if (car->IsActive) wanted.push_back(car);
    // A stable sort leaves equal ratings in profile order, which is the rule the screen has to
    // follow; a plain sort could swap a and d.
    std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) {
        return CarDataExtensions::GetCog(a.get(), false, true) > CarDataExtensions::GetCog(b.get(), false, true);
    });
    std::vector<std::string> order;
    for (const auto& car : wanted) order.push_back(car->Id);
    EXPECT_EQ(Ids(screen->items), order);
    const auto a = std::find(order.begin(), order.end(), "a"), d = std::find(order.begin(), order.end(), "d");
    EXPECT_LT(a, d) << "a tie keeps the profile's order";
    EXPECT_EQ(std::find(order.begin(), order.end(), "b"), order.end());

    // The items are complete at once, but the tiles arrive with the frames: none now, one after
    // the first frame, and all four by the fifth.
    EXPECT_TRUE(screen->context->Items.empty());
    Frames(1);
    EXPECT_EQ(screen->context->Items.size(), 1u) << "one tile a frame";
    Frames(4);
    EXPECT_EQ(Ids(screen->context->Items), order);
    // Checks the rendered text as well, so a rating that is computed but not bound to a tile would
    // be noticed.
    EXPECT_NE(UiTreeView::Capture().text.find("rating " + std::to_string(screen->items.front()->Cog.Get())),
              std::string::npos);
}

TEST_F(CarSelectionDonutsTest, ShowingAgainReAddsTheSameItemsWithoutRebuildingThem) {
    CarSelectionDonutsController* screen = Open();
    Frames(6);
    // Copies the shared pointers, so the comparisons below test for the very same objects, not
    // merely equal cars.
    const auto before = screen->items;
    screen->gameObject().SetActive(false);
    screen->gameObject().SetActive(true);
    Frames(6);
    EXPECT_EQ(screen->items, before);
    // Equality also rules out duplicates: tiles added again on top of the old ones would make the
    // list longer.
    EXPECT_EQ(screen->context->Items, before);
}

TEST_F(CarSelectionDonutsTest, ReturnLeavesSavingAndChangesNothing) {
    CarSelectionDonutsController* screen = Open();
    Frames(6);
    // Forgets whatever opening the screen sent, so the list holds only what leaving causes.
    events.clear();
    screen->context->Return.Execute();
    // After two frames the black overlay is up, but leaving is still in progress.
    Frames(2);
    ASSERT_TRUE(SplashScreenController::IsInstantiated());
    EXPECT_TRUE(SplashScreenController::Instance()->IsActive());
    EXPECT_EQ(SplashScreenController::Instance()->currentType, SplashScreenType::BLACK);
    EXPECT_TRUE(events.empty()) << "the save waits for the overlay";
    // Enough frames for the overlay to finish its work; exactly one save is expected from it.
    Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"SAVE_GAME"}));
    ASSERT_NE(ui->GetCurrentScreen(), nullptr);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
    EXPECT_EQ(GlobalData::UserProfile->UserProfileData->ActiveCarModel, "hatch_gt");
}

TEST_F(CarSelectionDonutsTest, ATileLeavesThenStartsTheDonutsGameWithThatCarActive) {
    CarSelectionDonutsController* screen = Open();
    Frames(6);
    // Dereferencing the search result is fine because c is active and therefore among the items.
    auto compact = *std::find_if(screen->items.begin(), screen->items.end(),
                                 [](const auto& item) { return item->Source->Id == "c"; });
    events.clear();
    compact->OnClick();
    EXPECT_EQ(screen->selected, compact);
    Frames(60);
    EXPECT_EQ(GlobalData::UserProfile->UserProfileData->ActiveCarModel, "compact_rs");
    // The first save belongs to leaving, as with Return. Then the picked car becomes active, and
    // the second save follows so that it includes the new model.
    EXPECT_EQ(events, (std::vector<std::string>{"SAVE_GAME", "ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"}));
    ScreenController* top = ui->GetCurrentScreen();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Type, ScreenType::Donuts);
    // The type alone cannot settle this, as both screens share it; the class can.
    EXPECT_EQ(dynamic_cast<CarSelectionDonutsController*>(top), nullptr) << "the donuts game, not the selection";
}

TEST_F(CarSelectionDonutsTest, OnlyAnItemWithABonusTextGetsAMarkerOverItsTile) {
    CarSelectionDonutsController* screen = Open();
    ASSERT_GE(screen->items.size(), 2u);
    // Set before any frame runs, so the text is already there when the tile is added.
    screen->items[1]->MultiBonus = "x2";
    Frames(6);
    TargetUICarBonusController* targets = screen->targetsController.Get();
    ASSERT_NE(targets, nullptr);
    ASSERT_EQ(targets->markers.size(), 1u);
    ASSERT_EQ(targets->targets.size(), 1u);
    engine::ui::RectTransform* tile = targets->targets.front().Get();
    ASSERT_NE(tile, nullptr);
    auto* holder = tile->gameObject().GetComponent<engine::ui::DataContext>();
    ASSERT_NE(holder, nullptr);
    // Going from the marker's target through the tile's data context back to the item shows that
    // the marker sits over the right tile, not just over some tile.
    EXPECT_EQ(holder->GetViewModel(), screen->items[1]);
    // A null target adds no marker.
    targets->CreateMarker(nullptr);
    EXPECT_EQ(targets->markers.size(), 1u);
    targets->ClearMarkers();
    EXPECT_TRUE(targets->markers.empty());
}

}  // namespace

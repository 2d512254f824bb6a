/** @file car_lists_test.cpp The car list dialogs: tile presses, filters and counters, the extended selection, the ways out, and the garage's strip. */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/panels/car_list_panel.h"
#include "garage/panels/tech_info_panel.h"
#include "garage/screens/car_item_elements.h"
#include "garage/screens/cars_list.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/screens/cars_list_extended.h"
#include "garage/screens/garage_screen_controller.h"
#include "garage/screens/garage_templates.h"
#include "garage/state/car_context_manager.h"
#include "profile/base64.h"
#include "profile/game_date_time.h"
#include "profile/security_utils.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

/// Stands in for the screens the lists open, keeping their data.
class ListsScreen : public ScreenController {
public:
    // The base class gets the data first, so the screen is initialized as usual before its text is
    // kept.
    void Initialize(const std::any& data) override {
        ScreenController::Initialize(data);
        // The pointer form of any_cast gives null for data of another type, so a screen opened
        // without a string keeps `received` empty instead of throwing.
        if (const auto* text = std::any_cast<std::string>(&data)) received = *text;
    }
    std::string received;
};

class CarLists : public testing_support::GlobalsTest {
protected:
    CarLists() {
        // Settings and configuration come before Start(), because Own() looks the model up in the
        // loaded configuration.
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        Start();
    }
    ~CarLists() override {
        // The handler is bound to this object, so it has to leave the event manager before the
        // fixture is destroyed.
        EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Handler());
        GlobalData::UserProfile.reset();
    }

    void Start() {
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The default player owns one car, which is also the active one; tests add others with
        // Own().
        Own("hatch_gt");
        Profile().ActiveCarModel = "hatch_gt";
        for (ScreenType type : {ScreenType::Map, ScreenType::CarClaim, ScreenType::Garage, ScreenType::CarUpgradeCards, ScreenType::Showcase})
            engine::ui::RegisterTemplate("Ui/Screens/" + ToString(type), [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<ListsScreen>();
            });
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // One frame runs before the splash screen's instance is used, since the next line
        // dereferences it without a check.
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
        EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Handler());
    }

    /// The built-in configuration with `change` made to its document.
    static void LoadChanged(const std::function<void(nlohmann::json&)>& change) {
        const auto asset = ResourcesManager::Load<engine::TextAsset>(GlobalSettings::PATH_CONFIG_INBUILD);
        // The asset's text is Base64 around an encrypted JSON document, so it is decoded,
        // decrypted and parsed, in that order, before a test can edit it.
        auto document = nlohmann::json::parse(*SecurityUtils::Decrypt(*Base64::Decode(asset->text), SecurityUtils::ConfigPassPhrase(), nullptr));
        change(document);
        // Only the configuration is replaced and the profile from Start() stays. Tests call this
        // before opening a list, so that the tiles are built from the changed rows.
        GlobalData::Configurations = Configurations::Load(document.dump());
    }

    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    void Own(const std::string& model) {
        auto car = ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at(model));
        GlobalData::UserProfile->Cars.push_back(car);
    }
    void OnEvent(Events::Event& e) { events.push_back(e.Type()); }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &CarLists::OnEvent); }

    /// Opens the list and lets its grid build (a tile every two frames).
    CarsListController* Open(const std::string& name, const std::string& model = "hatch_gt", bool initialize = true) {
        auto* dialog = ui->ShowDialog<CarsListController>(name);
        // With `initialize` false the dialog is shown but gets no model from here, which leaves it
        // to find its own.
        if (dialog && initialize) dialog->Initialize(model);
        // At a tile every two frames, 100 frames leave room for fifty tiles.
        Frames(100);
        return dialog;
    }
    // Passes a missing dialog on as null, so a test can assert on the list alone.
    static CarsList* List(CarsListController* dialog) { return dialog ? dialog->carsList.Get() : nullptr; }
    std::vector<std::string> Tiles(CarsList* list) {
        std::vector<std::string> out;
        // Empty slots are skipped, so the result holds the models of live tiles in grid order.
        for (const auto& tile : list->gridItems)
            if (tile) out.push_back(tile->Model());
        return out;
    }
    void Press(CarsList* list, const std::string& model) {
        // A model without a tile presses nothing; the test then fails on the screen it expected.
        for (const auto& tile : list->gridItems)
            if (tile && tile->Model() == model) tile->OnClick();
    }
    // Sixty frames of 0.05 seconds give three seconds of game time for a screen change to finish.
    void Behind() { Frames(60, 0.05f); }
    ScreenController* Top() { return ui->GetCurrentScreen(); }
    // Gives an empty string when the top screen is not a ListsScreen or was opened without text.
    std::string Received() {
        auto* screen = dynamic_cast<ListsScreen*>(Top());
        return screen ? screen->received : "";
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    UiController* ui = nullptr;
    std::vector<std::string> events;
};

TEST_F(CarLists, AnUnownedTileClaimsWithExactlyItsFirstStarsBlueprintsAndOpensTheGarageWithOneFewer) {
    const CarConfig& row = *GlobalData::Configurations->Cars_dic.at("compact_rs");
    // The table counts from the first star at index 0, so a car that starts with one star reads
    // entry 0. A starsDefault below 1 would index outside the table.
    const int need = row.blueprintsPerStar[static_cast<std::size_t>(row.starsDefault - 1)];
    // The two runs stand on either side of the limit. The exact amount leads to the claim screen
    // with ":free" after the model; one blueprint fewer leads to the garage with the bare model.
    for (const auto& [have, screen, data] : {std::tuple{need, ScreenType::CarClaim, std::string("compact_rs:free")},
                                             std::tuple{need - 1, ScreenType::Garage, std::string("compact_rs")}}) {
        Profile().Resources["bp_compact_rs"] = have;
        CarsList* list = List(Open("CarList"));
        ASSERT_TRUE(list);
        Press(list, "compact_rs");
        Press(list, "compact_rs");  // a second press while the first runs acts once
        Behind();
        ASSERT_TRUE(Top());
        EXPECT_EQ(Top()->Type, screen) << have;
        EXPECT_EQ(Received(), data);
        // The dialogs are closed and given two frames, so the second pass works on a new list and
        // not on one left from the first.
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        Frames(2);
    }
}

TEST_F(CarLists, OwnedCarsComeFirstAndTheTilesShowTheirState) {
    Own("wagon_r");
    Profile().Resources["bp_hatch_gt"] = 12;
    CarsList* list = List(Open("CarList"));
    ASSERT_TRUE(list);
    const auto tiles = Tiles(list);
    // The size is compared with the manager's own count, so the test holds when cars are added to
    // the built-in configuration.
    ASSERT_EQ(tiles.size(), CarContextManager::CountListedCars());
    // Owned cars must fill the first two places, but their order between themselves is left open.
    EXPECT_TRUE((tiles[0] == "hatch_gt" && tiles[1] == "wagon_r") || (tiles[0] == "wagon_r" && tiles[1] == "hatch_gt"));
    EXPECT_EQ(list->carItemsCount, static_cast<int>(tiles.size()));
    CarItemElements* hatch = list->TileOf("hatch_gt");
    ASSERT_TRUE(hatch);
    // Blueprints held over blueprints required: 12 of 20.
    EXPECT_EQ(hatch->blueprints->text, "12/20");
    EXPECT_EQ(hatch->nameText->text, "Hatch GT");
    EXPECT_TRUE(hatch->IsActiveCar());
    EXPECT_TRUE(list->TileOf("apex_one")->imageLocked->activeSelf());
    // Owned tiles hang under the claimed block's parent, which separates them from the locked
    // cars.
    EXPECT_EQ(hatch->gameObject().parent(), &list->claimedParent->gameObject());
}

TEST_F(CarLists, AClassWithoutCarsEmptiesTheGridWhileEveryCounterCountsItsClass) {
    // The added class has no cars. It is appended last, so it takes filter slot 6, after slot 0
    // for all cars and slots 1 to 5 for the built-in classes.
    LoadChanged([](nlohmann::json& d) { d["CarClasses"].push_back({{"id", "X"}, {"name", "x"}, {"type", "common"}, {"icon", "x"}}); });
    Profile().Resources["bp_compact_rs"] = 100;  // claimable, class D
    Profile().Resources["bp_roadster_s"] = 100;  // claimable, class C
    CarsList* list = List(Open("CarList"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->MarkerTexts.size(), 7u);
    // The wait after this call matters: the grid is rebuilt over several frames, as when the list
    // opens.
    list->ApplyFilter(6);
    Frames(100);
    EXPECT_TRUE(list->gridItems.empty());
    EXPECT_FALSE(list->claimedBlock->gameObject().activeSelf());
    EXPECT_FALSE(list->notClaimedBlock->gameObject().activeSelf());
    EXPECT_TRUE(list->FilterButtons[6]->activeSelf());
    EXPECT_FALSE(list->FilterButtons[0]->activeSelf());
    // The filter is still on the empty class here, so these counts show that a counter follows its
    // own class and not the current filter.
    EXPECT_EQ(list->MarkerTexts[1]->text, "1");
    EXPECT_EQ(list->MarkerTexts[2]->text, "1");
    EXPECT_EQ(list->MarkerTexts[6]->text, "0");
    EXPECT_FALSE(list->Markers[6]->activeSelf());
    // Slot 0 sums over the classes: one claimable car in D and one in C make 2.
    EXPECT_EQ(list->MarkerTexts[0]->text, "2");

    list->ApplyFilter(2);  // class C
    Frames(100);
    ASSERT_EQ(list->gridItems.size(), 3u);
    // Each tile is refilled from its own car, not from the car at its position in the list.
    Profile().Resources["bp_roadster_s"] = 7;
    // Refills the existing tiles at once; no frames are needed, because the grid keeps its tiles.
    // With a filter on, grid positions differ from positions in the full list, so a refill by
    // position would show another car's numbers.
    list->UpdateCarListGrid();
    EXPECT_EQ(list->TileOf("roadster_s")->blueprints->text, "7/20");
    for (const auto& tile : list->gridItems) EXPECT_EQ(tile->carContext->Source.id, tile->Model());
}

TEST_F(CarLists, TheExtendedListSelectsTheFiltersFirstCarForAWantedCarOfAnotherClass) {
    Own("wagon_r");
    CarsListController* dialog = Open("CarListExtended", "hatch_gt");
    // The dialog hands out the base type; the cast also proves that this template carries the
    // extended list.
    auto* list = dynamic_cast<CarsListExtended*>(List(dialog));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->selectedCarModel, "hatch_gt");
    EXPECT_TRUE(list->TileOf("hatch_gt")->IsSelected());
    EXPECT_TRUE(list->aciveButtons->activeSelf());
    list->ApplyFilter(2);  // class C: the wanted car is class D
    Frames(100);
    // Wagon_r is the owned car of class C, so it comes ahead of the class's locked cars and takes
    // the selection when the wanted car is filtered out.
    EXPECT_EQ(list->selectedCarModel, "wagon_r") << "the class's first car: owned cars sort first";
    EXPECT_TRUE(list->TileOf(list->selectedCarModel)->IsSelected());
    EXPECT_FALSE(list->TileOf("hatch_gt")) << "outside the filter";
    // Filter 0 shows all classes again, so the wanted car's tile has to be built anew before it
    // can be checked.
    list->ApplyFilter(0);
    Frames(100);
    EXPECT_TRUE(list->TileOf("hatch_gt")->IsActiveCar()) << "the active frame stays on the wanted car";
    EXPECT_FALSE(list->TileOf("wagon_r")->IsActiveCar());

    // An unowned selection hides the owned car's buttons; the panel shows its rating.
    list->OnCarSelected(list->TileOf("apex_one")->carContext);
    EXPECT_EQ(list->selectedCarModel, "apex_one");
    EXPECT_FALSE(list->TileOf("hatch_gt")->IsSelected());
    EXPECT_FALSE(list->aciveButtons->activeSelf());
    EXPECT_TRUE(list->disableButtons->activeSelf());
    EXPECT_GT(list->techInfoPanel->context->Cog.Get(), 0);
    // Both actions are called directly, although their buttons are hidden, to show that the
    // handlers themselves refuse a car the player does not own.
    list->OnClickCarStyling();
    list->OnClickCarUpgrade();
    Behind();
    EXPECT_EQ(Profile().ActiveCarModel, "hatch_gt") << "nothing acts on an unowned car";

    list->OnCarSelected(list->TileOf("wagon_r")->carContext);
    list->OnClickCarUpgrade();
    // Checked before any frame runs: the active car must change within the click, so that the
    // upgrade screen opens on the selected car.
    EXPECT_EQ(Profile().ActiveCarModel, "wagon_r") << "the selected car becomes active first";
    Behind();
    EXPECT_EQ(Top()->Type, ScreenType::CarUpgradeCards);
}

TEST_F(CarLists, OnTheHubReturnClosesOnlyTheListAndMapAllDialogsElsewhereBothReachTheHub) {
    // Puts the hub on top first, since what the return button does depends on the screen under the
    // list.
    ui->ShowScreen(ScreenType::Map, {}, false);
    Frames(2);
    CarsListController* dialog = Open("CarList");
    List(dialog)->OnClickReturn();
    Frames(2);
    EXPECT_FALSE(engine().FindObjectOfType<CarsListController>());
    // Events are not cleared during this test, so the count is a running total: still 0 after the
    // return button, 1 after the map button.
    EXPECT_EQ(Count("CLOSE_ALL_DIALOGS"), 0);
    dialog = Open("CarList");
    List(dialog)->OnClickToMap();
    Frames(2);
    EXPECT_EQ(Count("CLOSE_ALL_DIALOGS"), 1);
    EXPECT_FALSE(engine().FindObjectOfType<CarsListController>());

    for (bool toMap : {false, true}) {
        // Empties the screen stack, so each pass starts with the garage alone and the map can only
        // appear through the button pressed.
        ui->CloseAllScreens();
        ui->ShowScreen(ScreenType::Garage, std::any(std::string("hatch_gt")), false);
        Frames(2);
        CarsList* list = List(Open("CarList"));
        toMap ? list->OnClickToMap() : list->OnClickReturn();
        Behind();
        EXPECT_EQ(Top()->Type, ScreenType::Map) << toMap;
        // The hub receives the model the list was opened with.
        EXPECT_EQ(Received(), "hatch_gt");
    }
}

TEST_F(CarLists, AListOpenedByNameAloneShowsTheGridAtTheActiveCar) {
    // The empty model is not passed on, because `initialize` is false; the dialog has to
    // initialize itself and take ActiveCarModel from the profile.
    CarsListController* dialog = Open("CarList", "", false);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsInitialized());
    EXPECT_EQ(dialog->CarModel, "hatch_gt");
    EXPECT_EQ(List(dialog)->gridItems.size(), CarContextManager::CountListedCars());
}

TEST_F(CarLists, ThePromotionCountdownRunsThirtyMinutesWhenItsConstantIsOneOrLess) {
    // Constants are rows with text values, so the row is searched by id and its value replaced
    // with a string.
    LoadChanged([](nlohmann::json& d) {
        for (auto& row : d["Constants"])
            if (row["id"] == "promoCarTimeMinutes") row["value"] = "1";
    });
    Profile().PromoCar = "compact_rs";
    // The promotion starts now, so the list shows nearly the whole duration when it is read.
    Profile().StartTimePromoCar = GameDateTime::UtcNow();
    CarsList* list = List(Open("CarList"));
    CarItemElements* promoted = list->TileOf("compact_rs");
    ASSERT_TRUE(promoted);
    EXPECT_TRUE(promoted->promoMarker->activeSelf());
    // Some time has passed since the start, so thirty minutes already read as 00:29 and some
    // seconds. The seconds are cut off because they depend on the moment of reading.
    EXPECT_EQ(promoted->promoTimer->text.substr(0, 5), "00:29") << promoted->promoTimer->text;
    EXPECT_FALSE(list->TileOf("coupe_84")->promoMarker->activeSelf());
    // The plain list follows a new promotion; the extended one keeps its markers.
    auto* extended = dynamic_cast<CarsListExtended*>(List(Open("CarListExtended")));
    Profile().PromoCar = "coupe_84";
    EventManager::DispatchEvent("PROMO_CAR_CHANGED");
    EXPECT_TRUE(list->TileOf("coupe_84")->promoMarker->activeSelf());
    EXPECT_FALSE(list->TileOf("compact_rs")->promoMarker->activeSelf());
    EXPECT_TRUE(extended->TileOf("compact_rs")->promoMarker->activeSelf());
}

TEST_F(CarLists, TheGarageWithItsListShowsEveryCarsTileAndATileShowsThatCar) {
    // Start() registers no template for the garage with its strip, so the garage's own templates
    // are needed here.
    GarageTemplates::Register();
    auto* garage = ui->ShowScreen<GarageScreenController>(ScreenType::GarageWithCarlist, std::any(std::string("hatch_gt")), false);
    ASSERT_TRUE(garage);
    Frames(3);
    CarListPanel* strip = garage->carList.Get();
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isInit);
    ASSERT_EQ(strip->gridItems.size(), CarContextManager::CountListedCars());
    // The loop presses the tile through its click handler; the garage must take over the model in
    // the same call, since no frame runs before the check.
    for (const auto& tile : strip->gridItems)
        if (tile->Model() == "coupe_84") tile->OnClick();
    EXPECT_EQ(garage->carModel, "coupe_84");
}

}  // namespace

/** @file garage_screen_test.cpp Browsing, the blueprint state, buying, the ways out, the modes, and the fuel and repair dialogs. */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "career/career_templates.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "economy/resource_price_container.h"
#include "engine/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/screens/confirm_buy_car_alert_controller.h"
#include "garage/screens/garage_screen_controller.h"
#include "garage/screens/garage_templates.h"
#include "garage/screens/restore_fuel_controller.h"
#include "garage/screens/restore_health_controller.h"
#include "garage/state/car_context_manager.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::FindNamed;
using testing_support::TextOf;

/// Stands in for the screens the garage opens, keeping their data.
class GarageScreenRecorder : public ScreenController {
public:
    // The pointer form of any_cast gives null for any other type, so received stays empty unless
    // the data is exactly a std::string; a string literal stored in the any would not count.
    void Initialize(const std::any& data) override {
        ScreenController::Initialize(data);
        if (const auto* text = std::any_cast<std::string>(&data)) received = *text;
    }
    std::string received;
};

// One list serves both the constructor and the destructor, so a name added here is subscribed and
// unsubscribed together.
constexpr const char* kGarageEvents[] = {"ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME", "CLOSE_ALL_DIALOGS", "CAR_FUEL_UPDATED",
                                         "CAR_HEALTH_UPDATED", ProfileResourcesChangedEvent::ID};

// Runs the garage screen with real configurations and a profile that owns one active car,
// hatch_gt. Tests open the screen, call its click handlers directly, and check the profile, the
// recorded events and the screen that ends up on top. The map, claim and upgrade screens are
// replaced by recorders, so a test sees where the garage leads and with what data without building
// those screens.
class GarageScreen : public testing_support::GlobalsTest {
protected:
    // The order matters: Own() reads the configurations and writes to the profile, so both must
    // exist before it is called. Templates are registered before the UiController is created, and
    // the CarContextManager is in the scene before any garage opens.
    GarageScreen() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        Own("hatch_gt");
        Profile().ActiveCarModel = "hatch_gt";
        for (const char* name : kGarageEvents) EventManager::AddEventListener(name, Handler());
        CareerTemplates::RegisterMenuScene(engine());
        GarageTemplates::Register();
        for (ScreenType type : {ScreenType::Map, ScreenType::CarClaim, ScreenType::CarUpgradeCards})
            engine::ui::RegisterTemplate("Ui/Screens/" + ToString(type), [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<GarageScreenRecorder>();
            });
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
    }
    // The handlers point at this object and the profile is global, so both are released here;
    // otherwise the next test would start with them.
    ~GarageScreen() override {
        for (const char* name : kGarageEvents) EventManager::RemoveEventListener(name, Handler());
        GlobalData::UserProfile.reset();
    }

    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // Adds a car built from its configuration row, without making it active. The returned pointer
    // is shared with the profile, so later changes through it are changes to the profile. An
    // unknown model throws from at().
    std::shared_ptr<DataModel::CarData> Own(const std::string& model, int stars = 1) {
        const CarConfig* row = GlobalData::Configurations->Cars_dic.at(model);
        auto car = ConfigurationsExtensions::ToCarData(*row);
        car->Stars = stars;
        GlobalData::UserProfile->Cars.push_back(car);
        return car;
    }
    // The default is wrapped as a std::string because the screen tells car names from other data
    // by type. Three frames let the screen build before the test reads it.
    GarageScreenController* Open(const std::any& data = std::string("hatch_gt")) {
        auto* screen = ui->ShowScreen<GarageScreenController>(ScreenType::Garage, data, false);
        Frames(3);
        return screen;
    }
    /// Long enough for the loading overlay the ways out wait behind.
    void Behind() { Frames(60, 0.05f); }
    // Null when the screen on top is not a recorder, for example the garage itself, so tests
    // assert TopType() before they read received.
    GarageScreenRecorder* Top() { return dynamic_cast<GarageScreenRecorder*>(ui->GetCurrentScreen()); }
    // Benchmark stands for "no screen at all"; no test here expects it, so a missing screen fails
    // the comparison instead of dereferencing null.
    ScreenType TopType() { return ui->GetCurrentScreen() ? ui->GetCurrentScreen()->Type : ScreenType::Benchmark; }

    // Adds to the name the state at the moment of dispatch. ACTIVE_CAR_MODEL_CHANGED carries the
    // active model, which shows whether the profile was changed before the announcement; a
    // resource change reads as name:resource:source:argument.
    void OnEvent(Events::Event& e) {
        std::string entry = e.Type();
        if (entry == "ACTIVE_CAR_MODEL_CHANGED") entry += ":" + Profile().ActiveCarModel.value_or("");
        if (auto* r = dynamic_cast<ProfileResourcesChangedEvent*>(&e))
            entry += ":" + r->ResourceId() + ":" + r->Source() + ":" + r->ResourceArg();
        events.push_back(entry);
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &GarageScreen::OnEvent); }
    // Compares whole entries, so the suffixes added by OnEvent have to be part of the text asked
    // for.
    bool Saw(const std::string& entry) const { return std::find(events.begin(), events.end(), entry) != events.end(); }

    UiController* ui = nullptr;
    std::vector<std::string> events;
};

// The purchase question had no body: it shows the gold price it is given and answers yes or no.
TEST_F(GarageScreen, TheCarPurchaseQuestionShowsItsGoldPriceAndReturnsTheAnswer) {
    // Runs the same question twice, once for each button, so that both answers come from a newly
    // shown alert.
    for (const auto& [button, answer] : {std::pair{"Buy", true}, std::pair{"Cancel", false}}) {
        auto* alert = ui->ShowDialog<ConfirmBuyCarAlertController>("Alerts/ConfirmBuyCarAlert");
        ASSERT_NE(alert, nullptr);
        alert->Initialize(350);
        EXPECT_EQ(alert->priceGold, 350);
        ASSERT_TRUE(alert->price);
        EXPECT_EQ(alert->price->Item().Id, "gold");
        EXPECT_EQ(alert->price->Item().Amount, 350);
        EXPECT_EQ(TextOf(alert->gameObject(), "Amount"), "350");
        FindNamed(alert->gameObject(), button)->GetComponent<engine::ui::Button>()->onClick.Invoke();
        // The state and the result are read straight after the click, before a frame can remove
        // the closed alert. any_cast throws if the result is not a bool, so a dialog that closes
        // without an answer fails too.
        EXPECT_FALSE(alert->IsOpened());
        EXPECT_EQ(std::any_cast<bool>(alert->Result()), answer) << button;
        Frames(1);
    }
}

// The highest level's alert was a stand-in; it says why the car cannot level up.
TEST_F(GarageScreen, TheHighestLevelAlertSaysTheCarIsAtItsHighestLevelAndTheBackKeyClosesIt) {
    auto* alert = ui->ShowDialog<DialogController>("Alerts/CarLevelAlert");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(TextOf(alert->gameObject(), "Title"), "Highest level");
    EXPECT_NE(TextOf(alert->gameObject(), "Message").find("highest level"), std::string::npos);
    // The handle is taken while the alert is open because the raw pointer may dangle after the key
    // press; the handle can still be asked whether its dialog exists.
    auto handle = alert->GetHandle<DialogController>();
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(handle) << "the back key closes it";
}

TEST_F(GarageScreen, BrowsingWrapsBothWaysAndDoesNothingWithOneCar) {
    GarageScreenController* garage = Open();
    ASSERT_TRUE(garage);
    // With two cars, Prev and Next from index 0 would both land on 1; more than two are needed to
    // tell the directions apart.
    ASSERT_GT(garage->cars.size(), 2u);
    EXPECT_EQ(garage->carModel, "hatch_gt");
    EXPECT_EQ(garage->carIndex, 0) << "owned cars sort first";
    garage->OnClickPrevCar();
    // Prev from index 0 goes to the last car, and the following Next has to wrap back to 0.
    EXPECT_EQ(garage->carIndex, static_cast<int>(garage->cars.size()) - 1);
    garage->OnClickNextCar();
    EXPECT_EQ(garage->carIndex, 0);
    EXPECT_EQ(garage->player->Model, "hatch_gt");
    EXPECT_EQ(Profile().ActiveCarModel, "hatch_gt") << "browsing does not change the active car";
    // Cuts the list to the shown car; both buttons must then leave index 0 as it is.
    garage->cars.resize(1);
    garage->OnClickNextCar();
    garage->OnClickPrevCar();
    EXPECT_EQ(garage->carIndex, 0);
}

TEST_F(GarageScreen, DataThatIsNoStringOrNamesNoListedCarShowsTheFirstOwnedCar) {
    Own("coupe_84");
    // The three cases are a value of the wrong type, a string that matches no car, and an empty
    // any. Each must fall back to index 0, which is an owned car because owned cars sort first.
    for (const std::any& data : {std::any(42), std::any(std::string("no_such_car")), std::any()}) {
        GarageScreenController* garage = Open(data);
        ASSERT_TRUE(garage);
        EXPECT_TRUE(garage->cars[static_cast<std::size_t>(garage->carIndex)]->IsClaimed);
        EXPECT_EQ(garage->carIndex, 0);
        EXPECT_TRUE(garage->context->IsClaimedCar.Get());
    }
}

TEST_F(GarageScreen, ACarAtItsLastStarReadsMaxWithNoMarker) {
    GlobalData::UserProfile->Cars.front()->Stars = 5;
    // Far more blueprints than any step here asks for, so the missing marker can only come from
    // the car being at its last star.
    Profile().Resources["bp_hatch_gt"] = 500;
    GarageScreenController* garage = Open();
    EXPECT_EQ(garage->context->BlueprintDescription.Get(), "MAX");
    EXPECT_FALSE(garage->context->ShowBlueprintsMarker.Get());
    GlobalData::UserProfile->Cars.front()->Stars = 1;
    Profile().Resources["bp_hatch_gt"] = 12;
    // The stars were written straight to the car, so the manager's flag is raised by hand before
    // the event. The later change from 12 to 20 blueprints is picked up from the event alone.
    CarContextManager::Instance()->isNeedUpdate = true;
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    EXPECT_EQ(garage->context->BlueprintDescription.Get(), "12/20") << "the second star's need";
    EXPECT_FALSE(garage->context->ShowBlueprintsMarker.Get());
    // Exactly the amount needed, 20 of 20, already counts as enough for the marker.
    Profile().Resources["bp_hatch_gt"] = 20;
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    EXPECT_TRUE(garage->context->ShowBlueprintsMarker.Get());
}

TEST_F(GarageScreen, TheBlueprintCardShowsNewForAnUnownedCarAndMaxWithEveryStar) {
    GlobalData::UserProfile->Cars.front()->Stars = 5;
    GarageScreenController* garage = Open();
    // The same container is kept through the change of car below, so the test also shows that
    // UpdateSelectedCar refreshes the card in place.
    CardBlueprintContainer* card = garage->blueprint.Get();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->MaxLevel());
    EXPECT_FALSE(card->NewCard());
    // Stars are numbered from 1 to 5, not from 0.
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(card->StarActive(k)) << k;
    Profile().Resources["bp_compact_rs"] = 2;
    garage->UpdateSelectedCar("compact_rs");
    EXPECT_TRUE(card->NewCard());
    EXPECT_FALSE(card->MaxLevel());
    // An unowned car's bar counts towards its claim (10 blueprints), not a bare 0%.
    EXPECT_EQ(card->LevelProgressText(), "2/10");
    EXPECT_FLOAT_EQ(card->LevelProgress(), 0.2f);
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(card->StarActive(k)) << k;
}

TEST_F(GarageScreen, BuyingWithExactlyThePriceLeavesNothingAndOpensTheClaim) {
    GarageScreenController* garage = Open(std::string("compact_rs"));
    ASSERT_EQ(garage->carModel, "compact_rs");
    EXPECT_FALSE(garage->context->IsClaimedCar.Get());
    EXPECT_EQ(garage->context->PriceText.Get(), "3 " + LocalizationManager::Get("gold"));
    // Exactly the price of 3, the boundary case: the purchase must go through and leave 3 - 3 = 0.
    Profile().Resources["gold"] = 3;
    garage->OnClickBuyNewCar();
    EXPECT_EQ(Profile().Resources["gold"], 0);
    EXPECT_TRUE(Saw("ProfileResourcesChanged:gold:garage:compact_rs"));
    // Checked before any further frame: saving is the last event of the purchase itself, while the
    // claim screen opens later, behind the overlay.
    EXPECT_EQ(events.back(), "SAVE_GAME");
    Behind();
    ASSERT_EQ(TopType(), ScreenType::CarClaim);
    // The claim screen receives the model and the currency paid with, joined by a colon.
    EXPECT_EQ(Top()->received, "compact_rs:gold");
}

TEST_F(GarageScreen, TooLittleGoldOpensTheAlertAndAnOwnedCarIsNeverPaidFor) {
    GarageScreenController* garage = Open(std::string("compact_rs"));
    // One gold against a price of 3: nothing is taken and the garage stays on top.
    Profile().Resources["gold"] = 1;
    garage->OnClickBuyNewCar();
    EXPECT_EQ(Profile().Resources["gold"], 1);
    EXPECT_EQ(TopType(), ScreenType::Garage);
    // The alert is looked for after a frame, either under its own name or as any open dialog.
    Frames(1);
    EXPECT_TRUE(engine().Find("Alerts/GoldAlert") || engine().FindObjectOfType<DialogController>());

    garage->UpdateSelectedCar("hatch_gt");
    Profile().Resources["gold"] = 100;
    // Forces the price to count as valid, so that ownership is what must stop the purchase. The
    // 100 gold rules out a lack of money as the reason.
    garage->priceValid = true;
    garage->OnClickBuyNewCar();
    EXPECT_EQ(Profile().Resources["gold"], 100);
    EXPECT_EQ(TopType(), ScreenType::Garage);
}

TEST_F(GarageScreen, AnotherCurrencyPassesSilverAndUnpaidDoesNothing) {
    GarageScreenController* garage = Open(std::string("compact_rs"));
    // Overrides the price worked out on opening, since this path needs a currency other than gold.
    // With 4 of 5 nothing happens, not even an alert; with 5 of 5 the car is bought.
    garage->price = {"tournament_currency", 5};
    Profile().Resources["tournament_currency"] = 4;
    garage->OnClickBuyNewCar();
    EXPECT_EQ(TopType(), ScreenType::Garage);
    EXPECT_EQ(engine().FindObjectOfType<DialogController>(), nullptr) << "no alert for another currency";
    Profile().Resources["tournament_currency"] = 5;
    garage->OnClickBuyNewCar();
    Behind();
    ASSERT_EQ(TopType(), ScreenType::CarClaim);
    // The claim data names silver although another currency was spent; for this purchase the
    // second part is not the id of the resource paid.
    EXPECT_EQ(Top()->received, "compact_rs:silver");
}

TEST(GaragePrice, TheBuyRowFollowsTheRarity) {
    // The match is exact and case-sensitive: "legend" and "legendary" share a row, while an empty
    // or unknown rarity, including "Rare" with a capital, falls back to the common one.
    for (const auto& [rarity, key] : std::vector<std::pair<std::string, std::string>>{
             {"rare", "card_blueprint_rare"},
             {"legend", "card_blueprint_legend"},
             {"legendary", "card_blueprint_legend"},
             {"epic", "card_blueprint_epic"},
             {"common", "card_blueprint_common"},
             {"", "card_blueprint_common"},
             {"Rare", "card_blueprint_common"}})
        EXPECT_EQ(GarageScreenController::PriceKeyOfRarity(rarity), key) << rarity;
}

TEST_F(GarageScreen, SelectMakesTheShownCarActiveThenAnnouncesAndSaves) {
    Own("coupe_84");
    GarageScreenController* garage = Open(std::string("coupe_84"));
    // Drops what opening the screen recorded, so that the indexes below count from the click.
    events.clear();
    garage->OnClickCarSelect();
    ASSERT_GE(events.size(), 2u);
    // The suffix is read from the profile during dispatch, so coupe_84 here proves that the
    // profile was changed before listeners were told. Saving after that stores the new choice.
    EXPECT_EQ(events[0], "ACTIVE_CAR_MODEL_CHANGED:coupe_84");
    EXPECT_EQ(events[1], "SAVE_GAME");
    Behind();
    EXPECT_EQ(TopType(), ScreenType::Map);
    EXPECT_TRUE(Saw("CLOSE_ALL_DIALOGS"));
}

TEST_F(GarageScreen, CloseRestoresTheStartingCarAndReturnWithAClaimableCarOpensTheClaim) {
    Own("coupe_84");
    GarageScreenController* garage = Open(std::string("coupe_84"));
    // Makes the browsed car active first, so that OnClickClose has something to undo: the active
    // car must go back to hatch_gt, which was active when the screen opened.
    garage->UpdateActiveCarModel();
    garage->OnClickClose();
    EXPECT_EQ(Profile().ActiveCarModel, "hatch_gt");
    Behind();
    EXPECT_EQ(TopType(), ScreenType::Map);

    // Ten blueprints are the full claim need of compact_rs, so a car is waiting to be claimed when
    // the garage is left.
    Profile().Resources["bp_compact_rs"] = 10;
    garage = Open();
    events.clear();
    garage->OnClickReturn();
    Behind();
    EXPECT_EQ(TopType(), ScreenType::CarClaim);
    // rfind with position 0 tests for a prefix; the model is fixed while the part after the colon
    // is left open.
    EXPECT_EQ(Top()->received.rfind("compact_rs:", 0), 0u);
    // The claim replaces the way to the map, so the event that accompanies the map route must not
    // appear.
    EXPECT_FALSE(Saw("CLOSE_ALL_DIALOGS"));
}

TEST_F(GarageScreen, ShowModeByTapAndBackAndTapsThatChangeNothing) {
    GarageScreenController* garage = Open();
    engine::ui::FingerTap overControl;
    // A tap that began on a control belongs to that control and must not switch the mode.
    overControl.startedOverGui = true;
    garage->OnTap(overControl);
    Frames(10, 0.05f);
    EXPECT_TRUE(garage->isNormal);
    garage->OnTap(engine::ui::FingerTap{});
    // 20 steps of 0.05 give the fade time to finish; the alpha is compared with its end value, not
    // with one on the way.
    Frames(20, 0.05f);
    EXPECT_FALSE(garage->isNormal);
    EXPECT_FLOAT_EQ(garage->normalModePanel->alpha, 0);
    // A transparent panel could still take clicks, so it must also stop being interactable.
    EXPECT_FALSE(garage->normalModePanel->interactable);
    EXPECT_TRUE(garage->showModePanel->gameObject().activeSelf());
    garage->OnTap(engine::ui::FingerTap{});
    Frames(20, 0.05f);
    EXPECT_FALSE(garage->isNormal) << "a tap in show mode changes nothing";
    // Turned on in show mode so that the return to normal mode can be seen to turn it off again.
    garage->OnClickMotorSetter();
    EXPECT_TRUE(garage->context->IsActiveMotor.Get());
    garage->OnClickNormalMode();
    Frames(20, 0.05f);
    EXPECT_TRUE(garage->isNormal);
    EXPECT_FALSE(garage->context->IsActiveMotor.Get());
    EXPECT_FLOAT_EQ(garage->normalModePanel->alpha, 1);
    EXPECT_FALSE(garage->showModePanel->gameObject().activeSelf());
}

TEST_F(GarageScreen, FuelOneUnitAFullTankAndNothingAtFull) {
    auto car = GlobalData::UserProfile->Cars.front();
    auto* dialog = ui->ShowDialog<RestoreFuelController>("RestoreFuel");
    ASSERT_TRUE(dialog);
    dialog->Initialize(car);
    EXPECT_EQ(dialog->priceOneUi->Item().Amount, 0) << "a full tank costs nothing";
    events.clear();
    dialog->RestoreOne();
    EXPECT_TRUE(events.empty()) << "and buys nothing";

    car->Fuel = 7;
    // Fuel also depends on the time since the last update. Setting that to now keeps any refill
    // over time out of the count, so 7 to 8 is the purchase alone.
    car->LastFuelUpdate = GameDateTime::UtcNow();
    Profile().Resources["gold"] = 100;
    // Initialize runs again because the dialog worked out its price for a full tank.
    dialog->Initialize(car);
    // The price is read from the dialog, so the test holds for any configured price above zero
    // that the 100 gold can cover.
    const int one = dialog->priceOneUi->Item().Amount;
    EXPECT_GT(one, 0);
    dialog->RestoreOne();
    EXPECT_EQ(car->Fuel, 8);
    EXPECT_EQ(Profile().Resources["gold"], 100 - one);
    ASSERT_GE(events.size(), 3u);
    // The order is payment, fuel update, save, so the saved state contains both the spent gold and
    // the new fuel.
    EXPECT_EQ(events[0], "ProfileResourcesChanged:gold:car_fuel_service:fuel");
    EXPECT_EQ(events[1], "CAR_FUEL_UPDATED");
    EXPECT_EQ(events[2], "SAVE_GAME");
    EXPECT_TRUE(dialog->IsOpened());

    // Buying one unit keeps the dialog open; filling the tank from 8 to 10 closes it with the int
    // 1 as its result.
    dialog->RestoreFull();
    EXPECT_EQ(car->Fuel, 10);
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_EQ(std::any_cast<int>(dialog->Result()), 1);
}

TEST_F(GarageScreen, RepairSpendsTheMissingHealthInSilver) {
    auto car = GlobalData::UserProfile->Cars.front();
    car->Health = 62;
    // Missing health is 100 - 62 = 38 and the price is 76, two silver a point. 75 is one short, so
    // the first attempt must change nothing and leave the dialog open.
    Profile().Resources["silver"] = 75;
    auto* dialog = ui->ShowDialog<RestoreHealthController>("RestoreHealth");
    dialog->Initialize(car);
    EXPECT_EQ(dialog->priceUi->Item().Amount, 76);
    dialog->RestoreFull();
    EXPECT_EQ(car->Health, 62) << "too little silver";
    EXPECT_TRUE(dialog->IsOpened());
    // Exactly the price: the repair goes through and leaves 0 silver.
    Profile().Resources["silver"] = 76;
    events.clear();
    dialog->RestoreFull();
    EXPECT_EQ(car->Health, 100);
    EXPECT_EQ(Profile().Resources["silver"], 0);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "ProfileResourcesChanged:silver:garage:hatch_gt");
    EXPECT_EQ(events[1], "CAR_HEALTH_UPDATED");
    EXPECT_EQ(events[2], "SAVE_GAME");
    EXPECT_FALSE(dialog->IsOpened());
}

}  // namespace

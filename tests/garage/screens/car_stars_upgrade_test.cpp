/** @file car_stars_upgrade_test.cpp The star upgrade dialog, the blueprint alert and the level-up screen on the built-in car rows. */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "career/career_templates.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/blueprints_alert_controller.h"
#include "garage/screens/car_level_up_screen_controller.h"
#include "garage/screens/car_stars_upgrade_info_dialog_controller.h"
#include "garage/screens/star_templates.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/ui_controller.h"

namespace {

// Runs the purchase of a car's next star from the dialog through the shortage alerts to the
// level-up screen, and checks what is spent, saved and announced. The Stars fixture owns one
// hatch_gt at one star, sets exact resource amounts with Hold() and records events, analytics and
// prices through one shared handler. Opening the dialog clears the event list, so counts start at
// that opening. LevelUp builds on the same fixture and watches the timed steps of the presentation
// through a callback.
class StarsScreen : public ScreenController {};

// The constructor and the destructor both walk this list, so each listener that is added is also
// removed.
constexpr const char* kStarsEvents[] = {"SAVE_GAME", "CAR_TECH_UPDATED", CarStarsUpgradeInfoDialogController::kPriceEvent,
                                        LogAppBasicEvent::ID};

class Stars : public testing_support::GlobalsTest {
protected:
    Stars() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The pointer is shared with the profile's car list, so a star bought there is visible
        // through `car`.
        car = Own("hatch_gt", 1);
        Profile().ActiveCarModel = "hatch_gt";
        // Starts from empty resources, so the amounts in a test are the ones it sets.
        Profile().Resources.clear();
        for (const char* name : kStarsEvents) EventManager::AddEventListener(name, Handler());
        CareerTemplates::RegisterMenuScene(engine());
        StarTemplates::Register();
        for (ScreenType type : {ScreenType::Map, ScreenType::Garage, ScreenType::GarageTour, ScreenType::CarUpgradeCards,
                                ScreenType::CarUpgradeCardsTour})
            engine::ui::RegisterTemplate("Ui/Screens/" + ToString(type), [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<StarsScreen>();
            });
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // A frame runs before the manager's instance is dereferenced on the next line.
        Frames(1);
        CarContextManager::Instance()->CreateListCars();
    }
    ~Stars() override {
        for (const char* name : kStarsEvents) EventManager::RemoveEventListener(name, Handler());
        GlobalData::UserProfile.reset();
    }

    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    std::shared_ptr<DataModel::CarData> Own(const std::string& model, int stars) {
        auto owned = ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at(model));
        // Overwrites the star count that came from the configuration row.
        owned->Stars = stars;
        GlobalData::UserProfile->Cars.push_back(owned);
        return owned;
    }
    void Hold(int blueprints, int silver, int gold = 0) {
        Profile().Resources["bp_hatch_gt"] = blueprints;
        Profile().Resources["silver"] = silver;
        Profile().Resources["gold"] = gold;
        // Experience restarts at 0, so the amount held after a purchase is exactly the award.
        Profile().Resources["xp"] = 0;
    }
    int Held(const std::string& id) { return UserProfileExtensions::GetResource(*GlobalData::UserProfile, id); }
    // No model (nullopt) is passed on as such, to let the dialog choose the car; the default is
    // the fixture's own car.
    CarStarsUpgradeInfoDialogController* Open(const std::optional<std::string>& model = "hatch_gt") {
        // Only the events are cleared. Prices and analytics keep growing across openings, which is
        // why a test reads the last price.
        events.clear();
        return CarStarsUpgradeInfoDialogController::Open(model);
    }
    // Finds an open dialog by a part of its object's name. The first match ends the search, so the
    // result is null both when nothing matches and when that match is not a T.
    template <typename T = DialogController>
    T* Opened(const std::string& part) {
        for (auto* dialog : engine().FindObjectsOfType<DialogController>())
            if (dialog->IsOpened() && dialog->gameObject().name().find(part) != std::string::npos)
                return dynamic_cast<T*>(dialog);
        return nullptr;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    ScreenController* Top() { return ui->GetCurrentScreen(); }

    void OnEvent(Events::Event& e) {
        events.push_back(e.Type());
        // The event is kept as a copy, because the reference is only good during the dispatch.
        if (auto* basic = dynamic_cast<LogAppBasicEvent*>(&e)) analytics.push_back(*basic);
        // Only events carrying a ResourceItem are recorded as prices; the pointer form of any_cast
        // gives null for other payloads instead of throwing.
        if (auto* price = dynamic_cast<Events::EventWithData*>(&e))
            if (auto* item = std::any_cast<DataModel::Constants::ResourceItem>(&price->Data)) prices.push_back(*item);
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &Stars::OnEvent); }

    UiController* ui = nullptr;
    std::shared_ptr<DataModel::CarData> car;
    std::vector<std::string> events;
    std::vector<LogAppBasicEvent> analytics;
    std::vector<DataModel::Constants::ResourceItem> prices;
};

TEST_F(Stars, ExactAmountsBuyOneStarOnceAndHandOverToTheLevelUpScreen) {
    // Exactly what the second star costs, so both balances must end at 0 and an off-by-one
    // comparison would refuse the sale.
    Hold(20, 1000);
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->context->CanUpgrade.Get());
    EXPECT_TRUE(dialog->context->IsNotMaxStars.Get());
    EXPECT_EQ(dialog->context->Description.Get(), LocalizationManager::Get("stars_upgrade_desc") + " +10%");
    EXPECT_EQ(dialog->xpText->text, "100");
    ASSERT_FALSE(prices.empty());
    EXPECT_EQ(prices.back().Id, "silver");
    EXPECT_EQ(prices.back().Amount, 1000);

    events.clear();
    dialog->OnClickUpgrade();
    dialog->OnClickUpgrade();  // the second press of a double tap
    EXPECT_EQ(car->Stars, 2);
    EXPECT_EQ(Held("bp_hatch_gt"), 0);
    EXPECT_EQ(Held("silver"), 0);
    EXPECT_EQ(Held("xp"), 100);
    EXPECT_EQ(Count("CAR_TECH_UPDATED"), 1);
    // The search for the announcement starts at the save. Without a save it starts at the end and
    // finds nothing, so the check fails for a missing save as well as for a wrong order.
    const auto save = std::find(events.begin(), events.end(), "SAVE_GAME");
    EXPECT_NE(std::find(save, events.end(), "CAR_TECH_UPDATED"), events.end()) << "saved, then announced";
    // One entry after two clicks shows that the second press was not logged either.
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0].EventType, LogAppEventType::CarEvolution);
    EXPECT_EQ(analytics[0].ArgumentParameters.at("CarModel"), "hatch_gt");
    EXPECT_EQ(analytics[0].ArgumentParameters.at("NewLevel"), 2);

    // The dialog closes and the next screen opens over a few frames, so both are checked only
    // after these.
    Frames(5);
    EXPECT_FALSE(Opened(CarStarsUpgradeInfoDialogController::kName)) << "the dialog closes on the first press";
    auto* screen = dynamic_cast<CarLevelUpScreenController*>(Top());
    ASSERT_TRUE(screen) << "the level-up screen follows";
    // Compares pointers: the screen must show the same car object, not a copy of it.
    EXPECT_EQ(screen->carData, car);
}

// `missing` is the number of blueprints the alert should ask for; 0 marks the case where only
// silver is short.
struct Shortage {
    int blueprints, silver;
    const char* alert;
    int missing;
};

TEST_F(Stars, ShortagesOpenTheMatchingAlertAndSpendNothing) {
    // The star needs 20 blueprints and 1000 silver. Holding 10 leaves 10 missing, and holding none
    // leaves 20. The last case lacks silver too, but still has to open the blueprint alert.
    for (const Shortage& c : {Shortage{10, 5000, "BlueprintsAlert", 10}, Shortage{20, 999, "SilverAlert", 0},
                              Shortage{0, 0, "BlueprintsAlert", 20}}) {
        SCOPED_TRACE(std::to_string(c.blueprints) + " blueprints, " + std::to_string(c.silver) + " silver");
        Hold(c.blueprints, c.silver);
        auto* dialog = Open();
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->context->CanUpgrade.Get());
        dialog->OnClickUpgrade();
        EXPECT_TRUE(Opened(c.alert));
        if (c.missing) {
            EXPECT_FALSE(Opened("SilverAlert")) << "blueprints are tested first";
            EXPECT_EQ(Opened<BlueprintsAlertController>("BlueprintsAlert")->need, c.missing);
        }
        EXPECT_EQ(car->Stars, 1);
        EXPECT_EQ(Held("bp_hatch_gt"), c.blueprints);
        EXPECT_EQ(Held("silver"), c.silver);
        EXPECT_EQ(Count("SAVE_GAME"), 0);
        EXPECT_TRUE(dialog->IsOpened());
        // Closes the alert as well as the dialog, since Opened() would otherwise find this pass's
        // alert in the next one.
        for (auto* open : engine().FindObjectsOfType<DialogController>()) open->Close(false);
        Frames(2);
    }
}

TEST_F(Stars, TheLastStarShowsTheMaximumAndSellsNothing) {
    car->Stars = 5;
    // Far more than a star costs, so the refusal can come only from the star limit.
    Hold(500, 50000);
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->context->IsNotMaxStars.Get());
    EXPECT_FALSE(dialog->context->CanUpgrade.Get());
    EXPECT_EQ(dialog->context->Description.Get(), LocalizationManager::Get("maximum_alert"));
    EXPECT_EQ(dialog->xpText->text, "");
    // At the maximum there is no next star and so no price to announce.
    EXPECT_EQ(Count(CarStarsUpgradeInfoDialogController::kPriceEvent), 0);
    dialog->OnClickUpgrade();
    EXPECT_EQ(car->Stars, 5);
    EXPECT_EQ(Held("silver"), 50000);
}

TEST_F(Stars, NoModelMeansTheActiveCarAndAResourceChangeReEvaluates) {
    // A second owned car makes the choice matter: the dialog must take the active car, not simply
    // one the player owns.
    Own("compact_rs", 1);
    Hold(10, 1000);
    auto* dialog = Open(std::nullopt);
    ASSERT_TRUE(dialog && dialog->data);
    EXPECT_EQ(dialog->data, car);
    EXPECT_FALSE(dialog->context->CanUpgrade.Get());
    // The 10 held and 10 added make the 20 needed. The dialog is neither reopened nor clicked, so
    // the change itself must trigger the new evaluation.
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "bp_hatch_gt", 10, "test", "na");
    EXPECT_TRUE(dialog->context->CanUpgrade.Get()) << "blueprints bought while open count at once";
}

TEST_F(Stars, ACarNotOwnedHasNoPriceAndUpgradeDoesNothing) {
    // Silver is plentiful, so missing ownership is what stops the sale; it is also not reported as
    // a shortage of blueprints.
    Hold(500, 50000);
    auto* dialog = Open("compact_rs");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->context->CanUpgrade.Get());
    EXPECT_EQ(Count(CarStarsUpgradeInfoDialogController::kPriceEvent), 0);
    dialog->OnClickUpgrade();
    EXPECT_EQ(Count("SAVE_GAME"), 0);
    EXPECT_EQ(Held("silver"), 50000);
    EXPECT_FALSE(Opened("BlueprintsAlert"));
}

// Needs no fixture, because HasNextStar() works from a row and a star count alone.
TEST(StarRows, TheNextStarNeedsEveryArrayEntryAndTheCap) {
    CarConfig row;
    row.starsMax = 5;
    // The arrays are indexed differently. For a car at 3 stars the next star reads blueprints and
    // skills at index 3, but cost and experience at index 2. That is why two arrays have five
    // entries and two have four for the same five stars.
    row.blueprintsPerStar = {10, 20, 40, 60, 90};
    row.costOfStar = {"silver:1", "silver:2", "silver:3", "silver:4"};
    row.xpPerStar = {1, 2, 3, 4};
    row.skillsMultPerStar = {0, 10, 20, 30, 40};
    struct Case {
        const char* what;
        std::function<void(CarConfig&)> change;
        int stars;
        bool next;
    };
    for (const Case& c : std::vector<Case>{
             {"first of four", [](CarConfig&) {}, 1, true},
             {"fourth of four", [](CarConfig&) {}, 4, true},
             {"at the array's end", [](CarConfig&) {}, 5, false},
             {"not owned", [](CarConfig&) {}, 0, false},
             {"starsMax caps below the array", [](CarConfig& r) { r.starsMax = 3; }, 3, false},
             {"costOfStar short", [](CarConfig& r) { r.costOfStar.resize(2); }, 3, false},
             {"xpPerStar short", [](CarConfig& r) { r.xpPerStar.resize(2); }, 3, false},
             {"skillsMultPerStar short", [](CarConfig& r) { r.skillsMultPerStar.resize(3); }, 3, false},
             {"short arrays leave earlier stars", [](CarConfig& r) { r.costOfStar.resize(2); }, 2, true},
         }) {
        // Each case changes its own copy, so a shortened array does not reach the next case.
        CarConfig changed = row;
        c.change(changed);
        EXPECT_EQ(CarStarsUpgradeInfoDialogController::HasNextStar(changed, c.stars), c.next) << c.what;
    }
}

TEST_F(Stars, APriceThatDoesNotReadSellsNeitherAStarNorBlueprints) {
    // The configuration is shared as const; the casts let the test spoil single rows of the loaded
    // one in place.
    auto& config = const_cast<Configurations&>(*GlobalData::Configurations);
    // Entry 0 is the price of going from one star to two, the step this car is about to take.
    const_cast<CarConfig&>(*config.Cars_dic.at("hatch_gt")).costOfStar[0] = "silver:lots";
    for (auto& row : config.Resources)
        if (row.id == "bp_hatch_gt") row.price = "gold:three";
    // The amounts would cover the normal prices (1000 silver, or 30 gold for ten blueprints), so
    // only the unreadable price can stop the sale.
    Hold(20, 1000, 100);
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->context->CanUpgrade.Get());
    dialog->OnClickUpgrade();
    EXPECT_EQ(car->Stars, 1);
    EXPECT_EQ(Held("bp_hatch_gt"), 20);
    EXPECT_EQ(Held("silver"), 1000);
    EXPECT_EQ(Count("SAVE_GAME"), 0);

    // The alert is opened directly, since its own price must be refused whichever way the player
    // reaches it.
    auto* alert = ui->ShowDialog<BlueprintsAlertController>(BlueprintsAlertController::kName);
    ASSERT_TRUE(alert);
    alert->Initialize("bp_hatch_gt", 10);
    alert->OnClickBuy();
    EXPECT_EQ(Held("bp_hatch_gt"), 20);
    EXPECT_EQ(Held("gold"), 100);
    EXPECT_EQ(Count("SAVE_GAME"), 0);
}

TEST_F(Stars, TheBlueprintAlertSellsTheMissingBlueprintsForTheirPrice) {
    // One gold below the price of 30, to test the limit from the side that fails.
    Hold(10, 0, 29);
    auto* alert = ui->ShowDialog<BlueprintsAlertController>(BlueprintsAlertController::kName);
    ASSERT_TRUE(alert);
    alert->Initialize("bp_hatch_gt", 10);
    EXPECT_EQ(alert->needCountText->text, "10");
    EXPECT_EQ(alert->priceAmount->text, "30") << "ten at three gold";
    // Drops the events of the opening, so the counts below belong to the purchases.
    events.clear();
    alert->OnClickBuy();
    EXPECT_TRUE(Opened("GoldAlert"));
    EXPECT_TRUE(alert->IsOpened());
    EXPECT_EQ(Held("bp_hatch_gt"), 10);
    EXPECT_EQ(Held("gold"), 29);
    EXPECT_EQ(Count("SAVE_GAME"), 0);

    // The same alert is still open, so a player who gets the missing gold can buy without starting
    // again.
    Profile().Resources["gold"] = 30;
    alert->OnClickBuy();
    EXPECT_EQ(Held("bp_hatch_gt"), 20);
    EXPECT_EQ(Held("gold"), 0);
    EXPECT_EQ(Count("SAVE_GAME"), 1);
    EXPECT_EQ(Count("CAR_TECH_UPDATED"), 1);
    EXPECT_FALSE(alert->IsOpened());
}

// Adds a watch on the level-up screen to the profile, car and screens of Stars: Show() opens the
// screen, and the step callback notes when each step begins and how many stars are lit.
class LevelUp : public Stars {
protected:
    static constexpr float kFrame = 1.0f / 32;  // exact in binary, so the step times add up exactly
    CarLevelUpScreenController* Show(int stars) {
        // The car already carries its new star count when the screen opens, so the screen has to
        // work out the earlier state itself.
        car->Stars = stars;
        car->ClearCache();  // as the star upgrade's announcement leaves it
        auto* screen = ui->ShowScreen<CarLevelUpScreenController>(ScreenType::CarLevelUp, car, true);
        if (screen)
            screen->onStep = [this, screen](int step) {
                // A replay overwrites the time under the same step number, so the map describes
                // the latest run.
                stepTimes[step] = engine::Time::TimeSinceStart();
                // Step 3 is read before the new star lands and step 4 after it, so the two counts
                // enclose the flight.
                if (step == 3) starsBefore = Lit(*screen);
                if (step == 4) starsAfter = Lit(*screen);
            };
        // The first steps may have run inside the opening; the replay runs them all under watch.
        if (screen) screen->RepeatAnimation();
        return screen;
    }
    static int Lit(CarLevelUpScreenController& screen) {
        int lit = 0;
        // A lit star shows "*"; the comparison adds 1 for it and 0 otherwise.
        for (const auto& star : screen.stars) lit += star->text == "*";
        return lit;
    }
    // Keyed by step number, so a missing key means that the step was not reached.
    std::map<int, float> stepTimes;
    // -1 cannot come from Lit(), so it shows that the step never ran.
    int starsBefore = -1, starsAfter = -1;
};

TEST_F(LevelUp, TheNewStarLightsUpAfterItsFlight) {
    // At two stars the count goes from 1 to 2. At one star there is no lower count to start from,
    // so it stays at 1.
    for (int stars : {2, 1}) {
        SCOPED_TRACE(stars);
        stepTimes.clear();
        auto* screen = Show(stars);
        ASSERT_TRUE(screen);
        // 200 frames of 1/32 second are 6.25 seconds, enough for the whole presentation.
        Frames(200, kFrame);
        EXPECT_EQ(starsBefore, 1);
        EXPECT_EQ(starsAfter, stars);
        EXPECT_TRUE(screen->returnButton->activeSelf());
        // Closes the screen, so the second pass opens its own one.
        ui->CloseScreen(screen);
        Frames(2);
    }
}

TEST_F(LevelUp, TheStepsTakeTheirTimesAndTheRatingCountsUpInWholeNumbers) {
    auto* screen = Show(2);
    ASSERT_TRUE(screen);
    std::vector<std::string> shown;
    // Advances one frame at a time and notes a text only when it changes, which gives the sequence
    // of ratings the player sees.
    for (int i = 0; i < 200; ++i) {
        Frames(1, kFrame);
        if (shown.empty() || shown.back() != screen->cogText->text) shown.push_back(screen->cogText->text);
    }
    ASSERT_EQ(stepTimes.size(), 7u);
    // Each timed step ends one frame after its last value.
    const float after = kFrame;
    // Half a second plus one frame: 0.5 + 0.03125 = 0.53125 seconds.
    EXPECT_NEAR(stepTimes[2] - stepTimes[1], 0.5f + after, 1e-4);
    EXPECT_NEAR(stepTimes[3] - stepTimes[2], 0.5f + after, 1e-4);
    EXPECT_NEAR(stepTimes[4] - stepTimes[3], 0.5f + after, 1e-4);
    // Two timed parts, each with its extra frame, and a pause: 0.25 + 0.03125 + 0.5 + 0.03125 +
    // 0.1 = 0.9125 seconds. The pause of 0.1 is not a whole number of frames, so the tolerance
    // here is a full frame.
    EXPECT_NEAR(stepTimes[6] - stepTimes[5], 0.25f + after + 0.5f + after + 0.1f, kFrame);
    EXPECT_NEAR(stepTimes[7] - stepTimes[6], 0.5f + after + 0.1f, kFrame);

    DataModel::CarData old = *car;
    old.Stars = 1;
    // The copy may hold a rating worked out for two stars, so it is dropped before the rating for
    // one star is read.
    old.ClearCache();
    const int from = CarLevelUpScreenController::Rating(old), to = CarLevelUpScreenController::Rating(*car);
    ASSERT_LT(from, to);
    // At least one value between the two ends must appear; a jump straight from the old rating to
    // the new one would give only two.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), std::to_string(from));
    EXPECT_EQ(shown.back(), std::to_string(to));
    int last = from;
    for (const auto& text : shown) {
        ASSERT_FALSE(text.empty());
        const int value = std::stoi(text);
        // Turning the text into a number and back gives the same text only for a plain whole
        // number: "12.5" would come back as "12".
        EXPECT_EQ(text, std::to_string(value)) << "whole numbers only";
        EXPECT_GE(value, last);
        last = value;
    }
}

TEST_F(LevelUp, ReturnLeavesAtOnceForTheUpgradeScreenOfItsKind) {
    for (bool tour : {false, true}) {
        SCOPED_TRACE(tour ? "tour" : "plain");
        // In the second pass the tour garage lies under the level-up screen, and this is what
        // decides which upgrade screen follows.
        if (tour) ui->ShowScreen(ScreenType::GarageTour, {}, true);
        // Another model is made active, so the last check proves that returning sets the car of
        // this screen.
        Profile().ActiveCarModel = "other";
        stepTimes.clear();
        auto* screen = Show(2);
        ASSERT_TRUE(screen);
        // Twenty frames are 0.625 seconds: past the first timed step of about 0.53, but well
        // before step 7, which needs more than three. Return is thus pressed while the
        // presentation runs.
        Frames(20, kFrame);
        ASSERT_EQ(stepTimes.count(7), 0u);
        screen->OnClickReturn();
        Frames(20, kFrame);
        EXPECT_EQ(stepTimes.count(7), 0u) << "the presentation stopped";
        ASSERT_TRUE(Top());
        EXPECT_EQ(Top()->Type, tour ? ScreenType::CarUpgradeCardsTour : ScreenType::CarUpgradeCards);
        EXPECT_EQ(Profile().ActiveCarModel, "hatch_gt");
        // The level-up screen must be gone, not merely covered by the upgrade screen.
        EXPECT_FALSE(ui->GetOpenedScreen<CarLevelUpScreenController>(ScreenType::CarLevelUp));
    }
}

}  // namespace

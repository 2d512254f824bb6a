/** @file arena_test.cpp League progress, the arena buttons' starts and fuel, the details screen's set-up and the new-league alert. */
#include <gtest/gtest.h>

#include "car/look/garage_car.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "car/look/places/menu_scene.h"
#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "competition/arena/arena_details_screen_controller.h"
#include "competition/arena/arena_race_start.h"
#include "competition/arena/arena_race_start_button_controller.h"
#include "competition/arena/arena_templates.h"
#include "competition/arena/button_arena_controller.h"
#include "competition/arena/league_progress.h"
#include "competition/arena/new_arena_alert_controller.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/screens/settings_race_dialog_controller.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

namespace {

using career_test::BusRecorder;
using engine::GameObject;

// Builds one league row; fields not set here keep their defaults. Callers number the index from 1.
LeagueConfig League(int index, int ratingMin, const std::string& name) {
    LeagueConfig league;
    league.index = index;
    league.ratingMin = ratingMin;
    league.name = name;
    return league;
}

class ArenaTest : public career_test::CareerTest {
protected:
    // Five leagues starting at 0, 300, 900, 1800 and 3000 points are the table for tests that set
    // no other. The UI controller is created here because screens and dialogs open through it.
    ArenaTest() {
        config = career_test::MakeConfiguration();
        GlobalData::Configurations = config;
        Leagues({0, 300, 900, 1800, 3000});
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
    }
    // Replaces the whole league table. Names go by position, so the lowest entry is Rookie
    // whatever its minimum, and there may be at most six entries. Minimums are taken in the order
    // given, repeats included.
    void Leagues(const std::vector<int>& minimums) {
        static const char* names[] = {"Rookie", "Amateur", "Pro", "Expert", "Legend", "Extra"};
        auto& leagues = config->League;
        leagues.clear();
        for (std::size_t i = 0; i < minimums.size(); ++i)
            leagues.push_back(League(static_cast<int>(i) + 1, minimums[i], names[i]));
    }
    // Writes the map directly and sends no change event, so a test can alter the points and then
    // choose which event a button hears.
    void Points(int points) { Profile().Resources["league_rating_points"] = points; }
    /// A registered dialog of that name, to see it open.
    void FakeDialog(const std::string& name) {
        // A bare DialogController under the template path is enough, since the tests ask only
        // whether the dialog opened and not what it shows.
        engine::ui::RegisterTemplate("Ui/Dialogs/" + name, [](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<DialogController>();
        });
    }
    bool DialogOpen(const std::string& name) {
        // An object waiting to be destroyed can still turn up in the search, so it is not counted
        // as open. The name is matched as a part, which allows the object's name to hold more than
        // the dialog's.
        for (auto* dialog : engine().FindObjectsOfType<DialogController>())
            if (dialog->IsOpened() && !dialog->gameObject().IsPendingDestroy() && dialog->gameObject().name().find(name) != std::string::npos)
                return true;
        return false;
    }

    // Unlike FindNamed, a match without a Text does not end the search: it goes on into that
    // object's children. Null when no such text exists.
    static engine::ui::Text* TextNamed(GameObject& object, const std::string& name) {
        if (object.name() == name)
            if (auto* text = object.GetComponent<engine::ui::Text>()) return text;
        for (GameObject* child : object.children())
            if (auto* found = TextNamed(*child, name)) return found;
        return nullptr;
    }

    std::shared_ptr<Configurations> config;
    // Not owned: the component belongs to its engine object and goes with the engine.
    UiController* ui = nullptr;
};

TEST_F(ArenaTest, LeagueProgressRunsFromEachLeaguesMinimumToTheNextOnesAndIsFullAtTheTop) {
    const struct {
        int points;
        const char* title;
        // Points above the league's minimum over the distance to the next one. 2999 lies in
        // Expert, from 1800 to 3000, giving 1199 / 1200. Legend has no next league, so it is full
        // from 3000 on.
        float fill;
    } cases[] = {{0, "Rookie", 0}, {150, "Rookie", 0.5f}, {299, "Rookie", 299.0f / 300}, {300, "Amateur", 0},
                 {2999, "Expert", 1199.0f / 1200}, {3000, "Legend", 1}, {999999, "Legend", 1}};
    for (const auto& c : cases) {
        const LeagueProgress shown = LeagueProgress::Of(c.points);
        EXPECT_EQ(shown.title, c.title) << c.points;
        EXPECT_FLOAT_EQ(shown.fill, c.fill) << c.points;
    }
}

TEST_F(ArenaTest, LeagueProgressBelowEveryLeagueAndOnEqualMinimumsNeverDividesByZero) {
    // 50 points reach no league; the first one is shown with an empty bar rather than a negative
    // one.
    Leagues({100, 500});
    EXPECT_EQ(LeagueProgress::Of(50).title, "Rookie");
    EXPECT_EQ(LeagueProgress::Of(50).fill, 0);
    // With two leagues at 300, the later one wins at 300 points, and its range to 900 starts at 0.
    // At 299 no league is reached, so the bar stays empty.
    Leagues({300, 300, 900});
    EXPECT_EQ(LeagueProgress::Of(299).fill, 0);
    EXPECT_EQ(LeagueProgress::Of(300).title, "Amateur");
    EXPECT_EQ(LeagueProgress::Of(300).fill, 0);
    // At 300 the last league is reached, past the zero-wide step between the equal minimums, and
    // the bar is full.
    Leagues({0, 300, 300});
    EXPECT_FLOAT_EQ(LeagueProgress::Of(299).fill, 299.0f / 300);
    EXPECT_EQ(LeagueProgress::Of(300).fill, 1);
    Leagues({});
    EXPECT_EQ(LeagueProgress::Of(300).title, "");
    EXPECT_TRUE(Logged("[LeagueProgress] no leagues"));
}

TEST_F(ArenaTest, TheArenaButtonFollowsLeaguePointsOnlyAndTakesTheSettingsDialogsStart) {
    Points(299);
    GameObject& object = engine().CreateObject("ButtonArena");
    // The text and bar are assigned between BeginBuild and EndBuild, so they are in place when the
    // button first shows its league. The checks follow at once, with no frame run.
    engine().BeginBuild();
    auto& button = object.AddComponent<ButtonArenaController>();
    auto& title = object.AddComponent<engine::ui::Text>();
    auto& bar = engine().CreateObject("Bar").AddComponent<engine::ui::Image>();
    button.subTitle = title.GetHandle<engine::ui::Text>();
    button.progress = bar.GetHandle<engine::ui::Image>();
    engine().EndBuild();
    EXPECT_EQ(title.text, "Rookie");
    EXPECT_FLOAT_EQ(bar.fillAmount(), 299.0f / 300);
    EXPECT_TRUE(SettingsRaceDialogController::startRace);

    // The points already belong to Amateur, yet the xp event must leave the old title standing.
    // Only the event for league_rating_points makes the button read them again.
    Points(300);
    ProfileResourcesChangedEvent xp("xp", 0, 10, "test", "");
    EventManager::DispatchEvent(xp);
    EXPECT_EQ(title.text, "Rookie") << "another resource refreshed the button";
    ProfileResourcesChangedEvent league("league_rating_points", 299, 300, "test", "");
    EventManager::DispatchEvent(league);
    EXPECT_EQ(title.text, "Amateur");
    EXPECT_EQ(bar.fillAmount(), 0);

    // startRace is static and outlives the button, so a button that goes inactive has to give it
    // up.
    object.SetActive(false);
    EXPECT_FALSE(SettingsRaceDialogController::startRace);
}

TEST_F(ArenaTest, TheQuickRaceStartCountsRecordsAndMarksOnlyStreetSeries) {
    Profile().SettingsRaceOrigin = "DriftTrains";
    Profile().SettingsComplexity = "HARD";
    // Prepare returns its choice through these two, reading the names stored in the profile. They
    // start from a defined value, not an indeterminate one.
    RaceOrigin origin{};
    ComplexityType complexity{};
    ASSERT_TRUE(ArenaRaceStart::Prepare(origin, complexity));
    EXPECT_EQ(origin, RaceOrigin::DriftTrains);
    EXPECT_EQ(complexity, ComplexityType::HARD);
    EXPECT_EQ(Profile().SettingsRaceButtonStartCounter, 1);
    EXPECT_EQ(Profile().LastRaceOrigin, "DriftTrains");
    // Pointers, so the loop looks at the profile's own series and not at copies. Drift has none
    // among the five, so no win reset may be marked.
    for (const auto* series : {&Profile().SeriesTimeRaces, &Profile().SeriesCrowdRaces, &Profile().SeriesGhostRaces,
                               &Profile().SeriesDragRaces, &Profile().SeriesDragNRace})
        EXPECT_FALSE(series->ResetWins);

    // DragNRace marks its own series and leaves the similarly named drag series alone. The start
    // counter goes on from the first call, to 2.
    Profile().SettingsRaceOrigin = "DragNRace";
    ASSERT_TRUE(ArenaRaceStart::Prepare(origin, complexity));
    EXPECT_EQ(origin, RaceOrigin::DragNRace);
    EXPECT_TRUE(Profile().SeriesDragNRace.ResetWins);
    EXPECT_FALSE(Profile().SeriesDragRaces.ResetWins);
    EXPECT_EQ(Profile().SettingsRaceButtonStartCounter, 2);
}

TEST_F(ArenaTest, TheStartButtonPaysOneFuelOrOpensTheFuelAlertAndStartsNothing) {
    FakeDialog("RestoreSharedFuel");
    GameObject& object = engine().CreateObject("Start");
    auto& start = object.AddComponent<ArenaRaceStartButtonController>();
    // With no fuel the alert opens and the counter stays at 0, so the fuel check has to come
    // before the start is recorded.
    Profile().Resources["fuel"] = 0;
    start.StartArenaRace();
    EXPECT_TRUE(DialogOpen("RestoreSharedFuel"));
    EXPECT_EQ(Profile().SettingsRaceButtonStartCounter, 0);

    Profile().Resources["fuel"] = 1;
    // Created after the refused start, so a save heard here belongs to the paid one, which takes
    // the single fuel down to 0.
    BusRecorder bus({"SAVE_GAME"});
    start.StartArenaRace();
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "fuel"), 0);
    EXPECT_EQ(Profile().SettingsRaceButtonStartCounter, 1);
    EXPECT_FALSE(bus.heard().empty());
}

TEST_F(ArenaTest, ARetryRequestHasOneOwnerTheHubWhileItIsOnTheStack) {
    engine::ui::RegisterTemplate("Ui/Screens/Map", [](GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<ScreenController>();
    });
    user->RetryCurrentRace = true;
    GameObject& arena = engine().CreateObject("ButtonArena");
    arena.AddComponent<ButtonArenaController>();
    EXPECT_TRUE(user->RetryCurrentRace) << "the arena button took the hub's retry";

    ui->ShowScreen(ScreenType::Map, {}, true);
    GameObject& first = engine().CreateObject("Start");
    first.AddComponent<ArenaRaceStartButtonController>();
    EXPECT_TRUE(user->RetryCurrentRace) << "the start button took the retry with the hub on the stack";

    ui->CloseAllScreens();
    // Lets the closing of the hub finish before the next button looks at the stack.
    Frames(1);
    // A new button is made and checked with no frame between, as with the first, so the only
    // difference is that the hub has gone. This time the request is taken and the flag cleared.
    GameObject& second = engine().CreateObject("Start");
    second.AddComponent<ArenaRaceStartButtonController>();
    EXPECT_FALSE(user->RetryCurrentRace) << "no hub, and the start button did not run the retry";
}

// Adds the menu scene, the career's part of it and the arena templates, which must be registered
// before a test opens the details screen.
class ArenaDetailsTest : public ArenaTest {
protected:
    ArenaDetailsTest() {
        MenuScene::Register(engine());
        CareerTemplates::RegisterMenuScene(engine());
        ArenaTemplates::Register();
    }
};

TEST_F(ArenaDetailsTest, TheFirstEntryLoadsTheMenuWithTheActiveCarAndALaterOneLeavesItAsItIs) {
    ASSERT_FALSE(UiController::IsSceneLoaded("Menu"));
    ui->ShowScreen(ScreenType::ArenaDetails, {}, true);
    // Two seconds of frames give the scene time to load and the active car time to appear on its
    // place.
    Frames(60);
    EXPECT_TRUE(Logged("[MapScreen] Load scene"));
    EXPECT_TRUE(UiController::IsSceneLoaded("Menu"));
    ASSERT_TRUE(MapMenuCarPlaceController::IsInstantiated());
    auto car = MapMenuCarPlaceController::Instance()->CurrentCar();
    ASSERT_TRUE(car && car->carData);
    EXPECT_EQ(car->carData->Model, "car_0");

    ui->CloseAllScreens();
    Frames(1);
    // Logged searches everything kept so far, so without this the load message of the first entry
    // would still be found after the second.
    Console::Clear();
    // The profile now names another owned car. If the second entry set the menu up again, car_1
    // would replace car_0.
    Profile().ActiveCarModel = "car_1";
    Own("car_1");
    ui->ShowScreen(ScreenType::ArenaDetails, {}, true);
    Frames(30);
    EXPECT_FALSE(Logged("[MapScreen] Load scene"));
    EXPECT_EQ(MapMenuCarPlaceController::Instance()->CurrentCar()->carData->Model, "car_0") << "the car changed";
}

TEST_F(ArenaDetailsTest, CarListOpensTheLeagueListOverTheScreenAndReturnCloses) {
    engine::ui::RegisterTemplate("Ui/Screens/TourCarListScreen", [](GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<ScreenController>();
    });
    auto* details = dynamic_cast<ArenaDetailsScreenController*>(ui->ShowScreen(ScreenType::ArenaDetails, {}, true));
    ASSERT_TRUE(details);
    Frames(30);
    details->OnClickCarList();
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::TourCarListScreen);
    // Two screens on the stack: the list was opened on top, and the details screen remains beneath
    // it.
    EXPECT_EQ(ui->Screens().size(), 2u) << "the details screen was not kept";
}

TEST_F(ArenaDetailsTest, TheNewLeagueAlertShowsTheLeagueAndItsCrateGainsAndAsksForRateUsOnClose) {
    auto crate = [](int league, int cards, int money) {
        LeagueCratesConfig row;
        row.leagueIndex = league;
        row.cardsTotalAmount = cards;
        row.money = money;
        return row;
    };
    // League 2 is compared with league 1: cards from 10 to 11 are +10%, money from 500 to 1000 is
    // +100%. The 300 points set below put the player in league 2, Amateur.
    config->LeagueCrates = {crate(1, 10, 500), crate(2, 11, 1000)};
    LocalizationConfig cards;
    cards.id = "league_average_cards";
    cards.eng = "+{0}% cards";
    config->Localization.push_back(cards);
    // Runs once both lists are filled, so whatever it derives from them includes the new rows.
    Configurations::Optimize(*config);
    Points(300);
    BusRecorder bus({"RATE_US"});
    auto* alert = ui->ShowDialog<NewArenaAlertController>("Alerts/NewArenaAlert");
    ASSERT_TRUE(alert);
    Frames(2);
    // A missing label yields "(none)", so the comparison fails with a readable value instead of a
    // null dereference.
    auto text = [alert](const char* name) {
        auto* t = TextNamed(alert->gameObject(), name);
        return t ? t->text : std::string("(none)");
    };
    EXPECT_EQ(text("League"), "Amateur");
    EXPECT_EQ(text("Cards"), "+10% cards");
    EXPECT_EQ(text("Percent"), "+100%");
    // Closing sets the profile's flag, sends RATE_US exactly once and leaves true as the dialog's
    // result. The any_cast below throws, and so fails the test, if the result holds no bool.
    alert->OnCloseBtnClickHabdler();
    EXPECT_TRUE(user->needShowRateUsDialog);
    EXPECT_EQ(bus.heard(), (std::vector<std::string>{"RATE_US"}));
    EXPECT_FALSE(alert->IsOpened());
    EXPECT_EQ(std::any_cast<bool>(alert->Result()), true);
}

}  // namespace

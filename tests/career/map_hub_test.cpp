/** @file map_hub_test.cpp The hub's set-up, retries, carousel, checks and the quick race launches from it. */
#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "cameras/menu_camera.h"
#include "car/look/places/menu_scene.h"
#include "car/look/places/prerender_race_car_place_controller.h"
#include "career/bars/top_panel_controller.h"
#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "career/map_arena_screen_controller.h"
#include "competition/season_rewards_dialog_controller.h"
#include "economy/crate_crown_slot_controller.h"
#include "economy/recipient_reserved_prizes_controller.h"
#include "economy/rewards_controller.h"
#include "engine/input.h"
#include "engine/ui/finger_tap_gesture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/state/car_context_manager.h"
#include "profile/tutorial_stage.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/kinds/free_ride_data.h"
#include "race/quick_race_launcher.h"
#include "services/dev_to_dev_manager.h"
#include "services/log_app_basic_event.h"
#include "state/game_settings.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using career_test::BusRecorder;
using career_test::CareerTest;

/// The race screen of this build: keeps the race it was opened with.
class RaceScreen : public ScreenController {
public:
    // Empty until Initialize runs. RaceOpened() casts it back to a shared_ptr to RaceData, so a
    // launch that passes any other type reads as no race at all.
    std::any race;
    void Initialize(const std::any& data) override {
        race = data;
        ScreenController::Initialize(data);
    }
};

// Keeps copies of the events in the order they were dispatched. The handler gets just a reference,
// and the tests look at the reports many frames later, so the list must own its entries.
struct Reports {
    std::vector<LogAppBasicEvent> events;
    void On(Events::Event& e) {
        if (auto* report = dynamic_cast<LogAppBasicEvent*>(&e)) events.push_back(*report);
    }
};

// Baseline for the hub tests: a registered menu scene, a UI controller, a player past the tutorial
// and a listener for app reports. A test changes the profile or the configuration first and opens
// the hub afterwards, because the hub acts on both while it opens.
class MapHub : public CareerTest {
protected:
    // Scenes and templates are registered before any screen is shown, since OpenHub() needs them
    // to build the hub.
    MapHub() {
        MenuScene::Register(engine());
        CareerTemplates::RegisterMenuScene(engine());
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        CareerTemplates::Register();
        // Puts the bare recording screen under the race's template path. A launch then ends in a
        // screen whose one task is to hold the data it was given.
        engine::ui::RegisterTemplate("Ui/Screens/Race", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<RaceScreen>();
        });
        Profile().IsAcceptPrivacyPolicy = true;
        Profile().TutorialProgress = TutorialStage::COMPLETED;
        // With index 1 and the fixture's points the hub opens without a league alert. The back key
        // tests rely on this: one wants a hub free of dialogs, the other sets 0 to get the alert.
        user->prevLeagueIndex = 1;  // as the game load leaves it
        // The destructor binds the same object and method again to take this listener off, so the
        // two calls must stay a matching pair.
        EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(reports, &Reports::On));
    }
    ~MapHub() override {
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Bind(reports, &Reports::On));
        // The rewards are static and outlive the fixture. A value left here would be picked up by
        // the hub of the next test.
        DevToDevManager::silverReward.reset();
        DevToDevManager::goldReward.reset();
    }

    // Shows the hub and runs 40 frames so that opening and set-up can finish. The result is null
    // when no hub is open by then, as may happen when a retry goes straight to the race, so
    // callers assert on it before use.
    MapArenaScreenController* OpenHub() {
        ui->ShowScreen(ScreenType::Map, {}, true);
        Frames(40);
        return ui->GetOpenedScreen<MapArenaScreenController>(ScreenType::Map);
    }
    RaceScreen* Race() const { return ui->GetOpenedScreen<RaceScreen>(ScreenType::Race); }
    // Gives null in three cases: no race screen is open, its data is not a shared_ptr to RaceData,
    // or that pointer is itself null. The pointer form of any_cast returns null on a type mismatch
    // where the reference form would throw.
    std::shared_ptr<RaceData> RaceOpened() const {
        auto* screen = Race();
        if (!screen) return nullptr;
        const auto* race = std::any_cast<std::shared_ptr<RaceData>>(&screen->race);
        return race ? *race : nullptr;
    }

    UiController* ui = nullptr;
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

TEST_F(MapHub, SetsUpWithTheActiveCarAndStepsThroughTheCarsSavingOnlyOwnedOnes) {
    // Gives the player a second owned car beside car_0, so that a step can go from one owned car
    // to another.
    Own("car_2");
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->Initialized());
    ASSERT_TRUE(hub->player);
    EXPECT_EQ(hub->player->Model, "car_0");
    EXPECT_TRUE(hub->context->IsShowChangeCarBtn.Get());
    EXPECT_EQ(hub->cars.size(), 5u) << "the range car stays out of the carousel";

    // The recorder starts after the hub is open, so events sent during set-up do not count.
    BusRecorder bus({"ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"});
    // The order is car_2, car_0, then the unowned cars. The hub starts on car_0 at index 1, so one
    // step back reaches index 0, one forward returns to 1, and another reaches the first unowned
    // car at 2.
    ASSERT_EQ(hub->cars[0]->Model, "car_2") << "owned cars by falling rating: car_2 is the stronger";
    hub->OnPrevCar();
    EXPECT_EQ(hub->cars[static_cast<std::size_t>(hub->carIndex)]->Model, "car_2");
    EXPECT_EQ(bus.heard(), (std::vector<std::string>{"ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME"}));
    hub->OnNextCar();
    EXPECT_EQ(hub->cars[static_cast<std::size_t>(hub->carIndex)]->Model, "car_0");
    // Emptied so that the step onto an unowned car is judged alone: it must announce the change
    // but ask for no save.
    bus.clear();
    hub->OnNextCar();  // the first unowned car
    EXPECT_FALSE(hub->cars[static_cast<std::size_t>(hub->carIndex)]->IsClaimed);
    EXPECT_EQ(bus.heard(), (std::vector<std::string>{"ACTIVE_CAR_MODEL_CHANGED"}));
    EXPECT_EQ(Profile().ActiveCarModel, "car_0") << "the active car stays the last owned one";
    // Gives the hub a few frames to bring its context in line with the car now shown.
    Frames(5);
    EXPECT_FALSE(hub->context->IsClaimedCar.Get());

    // Sets the index directly to test the edge. With five cars, a step back from 0 must give 4 and
    // not -1.
    hub->carIndex = 0;
    hub->OnPrevCar();
    EXPECT_EQ(hub->carIndex, 4) << "previous on the first wraps to the last";
}

TEST_F(MapHub, BothRetryFlagsRunTheChampionshipAndSkipTheSetUp) {
    // The row has id 4, the number that ChampionshipLastID names as text below. It must be in
    // place before the hub opens, because the retry runs during opening.
    GlobalData::Configurations = [] {
        auto config = career_test::MakeConfiguration();
        ChampionshipConfig row;
        row.id = 4;
        row.slot = 2;
        config->Championship.push_back(row);
        return config;
    }();
    Profile().ChampionshipLastID = "4";
    // The race is compared by pointer further down, so the retry has to open this very object and
    // not a copy of it.
    auto last = std::make_shared<RaceData>();
    last->Origin = RaceOrigin::Championship;
    user->LastRaceData = last;
    user->RetryCurrentRace = true;
    user->RetryCurrentChampionship = true;
    auto* hub = OpenHub();
    ASSERT_NE(Race(), nullptr) << "the retry opened the race";
    // A second wait, so that a further retry started from the hub would have time to open its race
    // and be counted.
    Frames(40);
    int races = 0;
    // The comparison adds 1 for a race screen and 0 for any other.
    for (ScreenController* screen : ui->Screens()) races += screen->Type == ScreenType::Race;
    EXPECT_EQ(races, 1) << "the championship day button on the hub starts no second retry";
    EXPECT_EQ(RaceOpened(), last);
    EXPECT_FALSE(user->RetryCurrentChampionship);
    EXPECT_FALSE(user->RetryCurrentRace);
    // Two outcomes are accepted: the hub is no longer open, or it is open but was left without its
    // set-up.
    EXPECT_FALSE(hub && hub->Initialized()) << "the hub's own set-up was skipped";
    ASSERT_FALSE(reports->events.empty());
    EXPECT_EQ(reports->events.front().EventType, LogAppEventType::Tournament);
}

TEST_F(MapHub, ARetryWithoutALastRaceIsDroppedAndTheHubSetsUp) {
    // Just the flag is set and LastRaceData is left alone. The flag has to be cleared even though
    // nothing was launched, or it would still be waiting on the next visit.
    user->RetryCurrentRace = true;
    auto* hub = OpenHub();
    EXPECT_FALSE(user->RetryCurrentRace);
    EXPECT_EQ(Race(), nullptr);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->Initialized());
    EXPECT_TRUE(Logged("retry dropped"));
}

TEST_F(MapHub, TheFirstTutorialRaceIsBuiltWhateverTheKindAndReportedByTheEntry) {
    Profile().TutorialProgress = TutorialStage::FIRST_RACE;
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Drops whatever opening the hub reported, so the single event expected below must come from
    // the launch.
    reports->events.clear();
    hub->OnClickStartSettingsRace();
    Frames(60);
    ASSERT_NE(Race(), nullptr);
    ASSERT_EQ(reports->events.size(), 1u);
    const auto& report = reports->events.front();
    EXPECT_EQ(report.EventType, LogAppEventType::TutorialRace);
    for (const char* key : {"RaceType", "Status", "Complexity", "LaunchRaceType", "LaunchComplexityType"})
        EXPECT_TRUE(report.ArgumentParameters.contains(key)) << key;
    EXPECT_EQ(report.ArgumentParameters.at("Status"), "launched");
    // Compares pointers: the race remembered for a retry is the same object that the screen
    // received.
    EXPECT_EQ(user->LastRaceData, RaceOpened());
    EXPECT_EQ(Profile().SettingsRaceButtonStartCounter, 1);

    // Returns to the same hub and empties the list, so the second launch is counted from zero. The
    // two buttons differ in the event type they report.
    ui->CloseScreen(Race());
    Frames(40);
    reports->events.clear();
    hub->OnClickStartSelectedRace();
    Frames(60);
    ASSERT_EQ(reports->events.size(), 1u);
    EXPECT_EQ(reports->events.front().EventType, LogAppEventType::Race) << "the selected entry reports Race";
}

TEST_F(MapHub, TheHubCleansOneShotsAndPlaysTheMenuMusicAndALaunchSwitchesToRaceLoading) {
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    auto& audio = engine().CreateObject("Audio").AddComponent<AudioController>();
    auto clip = std::make_shared<engine::AudioClip>();
    engine().resources().Register("Sounds/jingle_win", clip);
    // Starts a one-shot before the hub exists. The count of 1 checked next proves it was playing,
    // so the later 0 is the hub's doing.
    audio.StartPlay(true, "jingle_win", false, 1);
    ASSERT_EQ(audio.oneShotCount(), 1u);

    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(audio.oneShotCount(), 0u) << "the hub cleans the one-shots left playing";
    EXPECT_EQ(audio.musicState(), MusicState::Menu);
    EXPECT_EQ(audio.lastSnapshot().name, "menu");

    hub->OnClickStartSelectedRace();
    // The music is checked after a single frame, ahead of the 60 that bring up the race screen.
    // The switch belongs to the launch and not to the race's arrival.
    Frames(1);
    EXPECT_EQ(audio.musicState(), MusicState::RaceLoading);
    Frames(60);
    ASSERT_NE(Race(), nullptr);
    ui->CloseScreen(Race());
    Frames(40);
    EXPECT_EQ(audio.musicState(), MusicState::Menu) << "back on the hub";
}

// Three taps that must be ignored come first and one that must work comes last. The last tap shows
// that the earlier ones were held back by their conditions and not by a broken gesture.
TEST_F(MapHub, ATapOnTheSceneOpensTheShowcaseOfTheCarUnlessOverTheUiOrWhileTheCameraMoves) {
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(MenuCamera::IsInstantiated());
    const auto& device = engine().device();
    const engine::ui::Vector2 middle{device.screenWidth / 2.0f, device.screenHeight / 2.0f};
    // A precondition for the taps below. If some UI covered this point, the camera cases would be
    // ignored for the wrong reason.
    ASSERT_FALSE(engine::ui::FingerTapGesture::IsOverGui(middle)) << "the middle of the hub is the 3D view";
    // Holds the finger down for one frame, lifts it, then runs 30 frames so that a screen opened
    // by the tap can appear. Both calls must use the same finger id, or the touch would stay down.
    auto tap = [&](engine::ui::Vector2 at) {
        engine::Input::SetTouch(9, at.x, at.y);
        Frames(1);
        engine::Input::RemoveTouch(9);
        Frames(30);
    };
    // Benchmark stands for no open screen. It equals neither Map nor Garage, so an empty stack
    // fails the checks instead of crashing them.
    auto top = [&] { return ui->GetCurrentScreen() ? ui->GetCurrentScreen()->Type : ScreenType::Benchmark; };

    auto* button = hub->gameObject().GetComponentInChildren<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    // Aims at the centre of a real button, so the tap falls on the UI and not on the scene. Its
    // result is checked below together with the camera cases.
    tap(engine::ui::RectOf(button->gameObject()).center());
    // Without a target the camera leaves its flags as they are set here.
    MenuCamera::Instance()->target = {};
    // Raises one flag at a time, so each must block the tap by itself. Each is lowered again
    // before the next round, which leaves both down for the final tap.
    for (bool MenuCamera::*flag : {&MenuCamera::isBusy, &MenuCamera::isSequence}) {
        MenuCamera::Instance()->*flag = true;
        tap(middle);
        MenuCamera::Instance()->*flag = false;
    }
    // One check covers all three taps: over the button, with isBusy raised and with isSequence
    // raised.
    EXPECT_EQ(top(), ScreenType::Map);

    tap(middle);
    EXPECT_EQ(top(), ScreenType::Garage);
}

TEST_F(MapHub, ANextRaceRequestUnloadsFirstAndKeepsOnlyTimeAndRampPrizes) {
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Set after the hub is open, so it is the launch that meets the request and has to clear it.
    user->LoadNextRace = true;
    hub->OnClickStartSelectedRace();
    Frames(60);
    auto race = RaceOpened();
    ASSERT_TRUE(race);
    EXPECT_FALSE(user->LoadNextRace);
    // Bonus prizes of any other kind must be gone from the launched race; the message names the
    // one that stayed.
    for (const auto& prize : race->BonusPrizes) EXPECT_TRUE(prize.id == "TIME" || prize.id == "RAMP") << prize.id;
    EXPECT_EQ(race->Origin, RaceOrigin::CrowdRaces) << "no last race kind: a crowd race";
    EXPECT_TRUE(Profile().SeriesCrowdRaces.ResetWins);
}

TEST_F(MapHub, APromotionShowsTheNewLeagueAlertOnce) {
    user->prevLeagueIndex = 1;  // as the game load leaves it
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Counts direct children of the hub that are dialogs and carry the alert's name. It searches
    // for part of the name, so anything added around it does not matter.
    auto alerts = [&] {
        int count = 0;
        for (engine::GameObject* child : hub->gameObject().children())
            if (child->GetComponent<DialogController>() && child->name().find("NewArenaAlert") != std::string::npos)
                ++count;
        return count;
    };
    EXPECT_EQ(alerts(), 0);
    // Raises the rating far enough to leave league index 1. No frame runs before the next check,
    // so the alert has to open within this call.
    UserProfileExtensions::SetResource(Profile(), "league_rating_points", 600);  // the hub hears it
    EXPECT_EQ(alerts(), 1);
    // Repeats the check with the points unchanged. A second alert here would mean that the new
    // index was not remembered when the first one opened.
    hub->CheckNewArena();
    EXPECT_EQ(alerts(), 1) << "the remembered index is now the league's";
}

TEST_F(MapHub, APromotionsReservedPointsAndPrizesShowOnTheVisitThatPaysThem) {
    // Both reserved resources get a row with a type. An id without a row would stay reserved and
    // never reach the profile or the bar.
    GlobalData::Configurations = [] {
        auto config = career_test::MakeConfiguration();
        for (const char* id : {"league_rating_points", "silver"}) {
            ResourceConfig row;
            row.id = id;
            row.type = "currency";
            config->Resources.push_back(row);
        }
        return config;
    }();
    // Back from a race that closed the hub, and from one that kept it hidden underneath.
    for (const bool kept : {false, true}) {
        // Puts the index and the rating back for every round. Without this the second round would
        // start with the 600 points of the first, and no promotion would happen.
        user->prevLeagueIndex = 1;
        UserProfileExtensions::SetResource(Profile(), "league_rating_points", 0);
        ASSERT_NE(OpenHub(), nullptr);
        ui->ShowScreen(ScreenType::Race, {}, true);
        // In the first round the hub is closed, so the next OpenHub() builds a new one. In the
        // second it stays open under the race and is shown again.
        if (!kept) ui->CloseScreen(ui->GetOpenedScreen<MapArenaScreenController>(ScreenType::Map), false);
        Frames(2);
        // Read afresh in each round, since the round before has already added its 250.
        const int silver = Profile().GetResource("silver");
        // The prizes are stored while the race is on top, so the coming visit to the hub is the
        // one that must pay them.
        Profile().ReservedPrizes = {{"league_rating_points", 600}, {"silver", 250}};
        auto* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(Profile().GetResource("league_rating_points"), 600) << kept;
        auto* bar = hub->gameObject().GetComponentInChildren<TopPanelController>();
        ASSERT_NE(bar, nullptr);
        // The bar has to show the paid amount on this same visit. If it were filled before the
        // payment and not refreshed, it would still show the old silver.
        EXPECT_EQ(bar->context->Silver.Get(), silver + 250) << (kept ? "hub kept" : "hub made anew");
        int alerts = 0;
        for (engine::GameObject* child : hub->gameObject().children())
            if (child->GetComponent<DialogController>() && child->name().find("NewArenaAlert") != std::string::npos)
                ++alerts;
        // Exactly one alert: none means the points were paid after the league check, two means the
        // promotion was announced twice.
        EXPECT_EQ(alerts, 1) << (kept ? "hub kept" : "hub made anew");
        // Removes the hub with its alert, so the next round counts just its own.
        ui->CloseAllScreens();
        Frames(2);
    }
}

TEST_F(MapHub, TheCrownCrateCountsMissionsAtTheirTargetAndMarksTheMainCrateDue) {
    GlobalData::Configurations = [] {
        auto config = career_test::MakeConfiguration();
        auto* edit = const_cast<Configurations*>(config.get());
        for (int id : {1, 2, 3}) {
            QuestsConfig row;
            row.id = id;
            // Every mission in this test has a target of 5.
            row.counterMax = 5;
            edit->Quests.push_back(row);
        }
        return config;
    }();
    // At, below and past the target, and a mission the configuration does not know.
    Profile().CrateQuest.Quests = {{1, 5}, {2, 4.9f}, {3, 7}, {42, 100}};
    Profile().CrateQuest.Progress = 9;
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto crowns = engine().FindObjectsOfType<CrateCrownSlotController>();
    ASSERT_EQ(crowns.size(), 1u);
    CrateCrownSlotContext& crown = *crowns.front()->context;
    // Mission 1 at 5 and mission 3 at 7 have reached 5 and count. Mission 2 at 4.9 is not rounded
    // up, and 42 has no row to give a target, so the marker shows 2.
    EXPECT_EQ(crown.MarkerNumber.Get(), 2);
    EXPECT_TRUE(crown.ShowMarker.Get());
    EXPECT_FALSE(crown.ShowOrangeMarker.Get()) << "9 of 10";

    Profile().CrateQuest.Quests.clear();
    Profile().CrateQuest.Progress = 10;
    // No frame runs before the checks, so the slot has to refresh inside the event itself. An
    // empty mission list brings the number to 0 and hides the marker, while 10 of 10 turns the
    // orange one on.
    EventManager::DispatchEvent("QUESTS_UPDATED");
    EXPECT_EQ(crown.MarkerNumber.Get(), 0);
    EXPECT_FALSE(crown.ShowMarker.Get());
    EXPECT_TRUE(crown.ShowOrangeMarker.Get());

    // Asks for the slots a second time on a hub that has them. The crown crate must not be
    // doubled.
    hub->CreateCrateSlots();
    Frames(1);
    EXPECT_EQ(engine().FindObjectsOfType<CrateCrownSlotController>().size(), 1u)
        << "a crown crate in place is kept";
}

// Four prizes cover the cases: silver is added to the resources, carXP raises finish counts,
// crate_silver has a row but stays reserved, and no_such_thing has no row, so it stays and is
// logged.
TEST_F(MapHub, ReservedPrizesArePaidWhenTheHubShowsAndUnknownsStay) {
    Profile().ReservedPrizes = {{"silver", 250}, {"carXP", 3}, {"crate_silver", 1}, {"no_such_thing", 5}};
    GlobalData::Configurations = [] {
        auto config = career_test::MakeConfiguration();
        for (auto [id, type] : std::vector<std::pair<std::string, std::string>>{
                 {"silver", "currency"}, {"carXP", "experience"}, {"crate_silver", "crate"}}) {
            ResourceConfig row;
            row.id = id;
            row.type = type;
            config->Resources.push_back(row);
        }
        return config;
    }();
    // Adds a series reward entry for the active car, so the car experience has a second counter to
    // raise beside the car's own FinishCount.
    Profile().SeriesCarRewards.push_back({});
    Profile().SeriesCarRewards.back().CarModel = "car_0";
    const int silver = UserProfileExtensions::GetResource(*user, "silver");
    BusRecorder bus({"SAVE_GAME"});
    ASSERT_NE(OpenHub(), nullptr);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + 250);
    EXPECT_EQ(user->Cars.front()->FinishCount, 3);
    EXPECT_EQ(Profile().SeriesCarRewards.back().FinishCounter, 3);
    // The paid entries are gone and the other two keep their amounts, so a later visit neither
    // pays silver twice nor loses the crate.
    EXPECT_EQ(Profile().ReservedPrizes, (std::map<std::string, int>{{"crate_silver", 1}, {"no_such_thing", 5}}));
    // Asks for at least one save, because opening the hub may have other reasons to save.
    EXPECT_GE(bus.heard().size(), 1u);
    EXPECT_TRUE(Logged("no_such_thing"));
}

TEST_F(MapHub, PushRewardsAreCheckedClearedFirstThenCreditedAndSaved) {
    // One value is a plain number. The other merely begins with one, so reading its leading digits
    // would wrongly credit 5 gold.
    DevToDevManager::silverReward = "120";
    DevToDevManager::goldReward = "5; DROP TABLE";
    const int silver = UserProfileExtensions::GetResource(*user, "silver");
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    BusRecorder bus({"SAVE_GAME"});
    OpenHub();
    // Both values are cleared, the dropped one included. Otherwise the next visit would credit the
    // silver again and meet the bad gold value once more.
    EXPECT_FALSE(DevToDevManager::silverReward);
    EXPECT_FALSE(DevToDevManager::goldReward);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + 120);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "gold"), gold) << "not an amount: dropped";
    EXPECT_TRUE(Logged("push reward dropped"));
    EXPECT_FALSE(bus.heard().empty());
}

// Needs no hub: the table is built from the profile's settings and the race passed in. An origin
// of "auto" is reported as random, while a fixed HARD is reported as selected.
TEST_F(MapHub, LaunchReportsTheRotationAsRandomAndTheFixedDifficultyAsSelected) {
    Profile().SettingsRaceOrigin = "auto";
    Profile().SettingsComplexity = "HARD";
    RaceData race;
    race.complexity = ComplexityType::HARD;
    const auto table = QuickRaceLauncher::LaunchParameters("CrowdRaces", race, QuickRaceLaunchCopy::HubSettings());
    EXPECT_EQ(table.at("LaunchRaceType"), "random");
    EXPECT_EQ(table.at("LaunchComplexityType"), "selected");
    EXPECT_EQ(table.at("Complexity"), static_cast<int>(ComplexityType::HARD));
    EXPECT_EQ(QuickRaceLauncher::SplashOf(RaceOrigin::DriftTrains), SplashScreenType::RACE_DRIFT_SERIES);
    // An arena race gets the default splash, unlike the drift series above, which has one of its
    // own.
    EXPECT_EQ(QuickRaceLauncher::SplashOf(RaceOrigin::Arena), SplashScreenType::DEFAULT);
}

TEST_F(MapHub, TheBackKeyOpensOneExitDialog) {
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Counts the exit dialogs directly under the hub, in the same way as the league alerts
    // elsewhere.
    auto exits = [&] {
        int count = 0;
        for (engine::GameObject* child : hub->gameObject().children())
            if (child->GetComponent<DialogController>() && child->name().find("ExitDialog") != std::string::npos) ++count;
        return count;
    };
    engine::Input::Tap(engine::KeyCode::Escape);
    // Gives the hub a few frames to read the key and build the dialog.
    Frames(3);
    EXPECT_EQ(exits(), 1);
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(exits(), 1) << "one exit dialog at a time";
}

TEST_F(MapHub, TheBackKeyOpensNoExitDialogOverAnotherDialog) {
    // A remembered index below the current league looks like a promotion, so the alert is already
    // open when Escape is pressed.
    user->prevLeagueIndex = 0;  // the hub opens the league alert
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(3);
    for (engine::GameObject* child : hub->gameObject().children())
        EXPECT_EQ(child->name().find("ExitDialog"), std::string::npos);
}

TEST_F(MapHub, ADebugWinReservesItsExtrasAndTheRecipientPaysThemAll) {
    // The configuration is in place before the hub and its bars read it.
    GlobalData::Configurations = [] {
        auto config = career_test::MakeConfiguration();
        for (auto [id, type] : std::vector<std::pair<std::string, std::string>>{
                 {"key_for_crate", "key"}, {"lucky_chip", "currency"}, {"carXP", "experience"}}) {
            ResourceConfig row;
            row.id = id;
            row.type = type;
            config->Resources.push_back(row);
        }
        return config;
    }();
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Reserving and paying both happen within this call; no frames run before the checks.
    hub->OnClickDebugWin();
    EXPECT_EQ(Profile().DailyWinsTotal, 1);
    EXPECT_EQ(user->Cars.front()->FinishCount, 1) << "the car experience went to the active car";
    // Empty because each extra has a row with a payable type. An extra without a row would be left
    // behind here.
    EXPECT_TRUE(Profile().ReservedPrizes.empty());
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "key_for_crate"), 1) << "keys are credited with the rest";
}

TEST_F(MapHub, DebugResourcesShowsTheTenOfEachInBothRewardDialogsAndGrantsNothing) {
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Taken before the dialogs open, to prove that showing ten gold adds none to the profile.
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    hub->OnClickDebugResources();
    Frames(2);
    // The dialogs are looked up in the whole engine by type, so the test does not depend on where
    // they are attached.
    auto* rewards = engine().FindObjectOfType<RewardsController>();
    auto* season = engine().FindObjectOfType<SeasonRewardsDialogController>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(season, nullptr);
    // Both comparisons are between lists, so the order of the items matters as well as their
    // amounts.
    const std::vector<DataModel::Constants::ResourceItem> items{
        {"gold", 10}, {"silver", 10}, {"xp", 10}, {"league_rating_points", 10}, {"tournament_points", 10}};
    EXPECT_EQ(rewards->Items(), items);
    EXPECT_EQ(season->data.prizes, items);
    EXPECT_EQ(season->data.resultValue, "1");
    EXPECT_EQ(season->resourceFor, "tournamentLeadersBoard");
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "gold"), gold);
}

}  // namespace

namespace {

/// The free ride screen of this build: keeps the record it was opened with.
class FreeRideScreen : public ScreenController {
public:
    // Holds a FreeRideData by value, unlike the race screen, whose data is a shared pointer.
    std::any data;
    void Initialize(const std::any& d) override {
        data = d;
        ScreenController::Initialize(d);
    }
};

TEST_F(MapHub, TheFreeRideStartsWithTheLoadingMusicAndTheLaunchersRecordOverTheHub) {
    // Registered before the launch, because the ride screen is built from this template.
    engine::ui::RegisterTemplate("Ui/Screens/RaceFreeRide", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<FreeRideScreen>();
    });
    auto& audio = engine().CreateObject("Audio").AddComponent<AudioController>();
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    hub->OnFreeRide();
    // Checked with no frame in between, so the music has to change inside OnFreeRide() and not
    // when the ride screen appears.
    EXPECT_EQ(audio.musicState(), MusicState::RaceLoading);
    Frames(40);
    auto* ride = ui->GetOpenedScreen<FreeRideScreen>(ScreenType::RaceFreeRide);
    ASSERT_NE(ride, nullptr);
    const auto* record = std::any_cast<FreeRideData>(&ride->data);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record, (FreeRideData{18000, 30}));
    // The same hub object must still be open under the ride, so that closing the ride can lead
    // back to it.
    EXPECT_EQ(ui->GetOpenedScreen<MapArenaScreenController>(ScreenType::Map), hub) << "opened with history";
}

}  // namespace

/** @file navigation_panel_test.cpp The navigation bar's garage and missions markers, its screen routines, the info-panel animation; the dialogs the bars open and the way home. */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/level_path_to_glory_controller.h"
#include "career/bars/navigation_panel_controller.h"
#include "career/bars/top_panel_controller.h"
#include "career/series_utils.h"
#include "common/globals_fixture.h"
#include "competition/leaders_board_dialog_controller.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_builder.h"
#include "garage/screens/cars_list.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/state/car_context_manager.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_controllers.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::FindNamed;

using engine::GameObject;
namespace ui = engine::ui;

/// Counts how often its object became active.
class EnableCounter : public engine::Component {
public:
    // Tests compare this with a value saved beforehand instead of with zero, since adding the
    // component to an active object may already count as one activation.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// Sets up the global state the bars read: settings, configurations, a fresh profile, the game
// clock, the car contexts and the UI. Each test adds only its own bar and screens on top.
class NavigationPanelTest : public testing_support::GlobalsTest {
protected:
    // Settings and configurations are loaded before the objects that depend on global data are
    // created. The frame lets those objects start, and the splash is hidden last so that a test
    // which later sees it knows its own action brought it up.
    NavigationPanelTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        GameDateTime::Initialize(*DateTime::FromParts(2021, 6, 10, 12, 0, 0, DateTimeKind::Utc));
        cars = &engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
    }
    // The debug flag and the game clock are global and would otherwise carry over into the next
    // test.
    ~NavigationPanelTest() override {
        GlobalData::IsDebug = false;
        GameDateTime::Reset();
    }

    // Looks the profile up on each call, so the reference follows whichever user data is current
    // at that moment.
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    const std::vector<CarConfig>& Models() const { return GlobalData::Configurations->Cars; }
    static bool SplashShows() { return SplashScreenController::Instance()->IsActive(); }

    /// A bar of its own, outside any screen, with its six selection images.
    NavigationPanelController& MakeBar() {
        // The image fields are filled while the build is still open, so the bar has all six by the
        // time this helper hands it out.
        engine().BeginBuild();
        GameObject& object = engine().CreateObject("Bar");
        auto& bar = object.AddComponent<NavigationPanelController>();
        for (auto* image : {&bar.racesButton, &bar.eventsButton, &bar.carListButton, &bar.dailyMissionButton,
                            &bar.marketButton, &bar.profileButton}) {
            GameObject& selected = ui::AddPanel(object, "Selected");
            // Every selection starts switched off, so one found active later was switched on by
            // the bar.
            selected.SetActive(false);
            *image = selected.GetHandle();
        }
        engine().EndBuild();
        return bar;
    }

    /// Frames until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 300) {
        // The condition is tried before each frame, so one that already holds costs no frame, and
        // once more after the last. The default of 300 frames is ten seconds of game time, which
        // makes a hang a failed check and not an endless loop.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // Lists the open screens from the bottom up: the front is the lowest one, the back the one on
    // top.
    std::vector<ScreenType> Stack() const {
        std::vector<ScreenType> types;
        for (ScreenController* s : ui->Screens()) types.push_back(s->Type);
        return types;
    }
    std::string TopData() const {
        auto* screen = dynamic_cast<StandInScreenController*>(ui->GetCurrentScreen());
        if (!screen || !screen->data.has_value()) return "none";
        return std::any_cast<std::string>(screen->data);
    }

    CarContextManager* cars = nullptr;
    UiController* ui = nullptr;
};

// Moves the blueprint count around its limits and sends a different event each time, to show that
// several events refresh the marker. The resources are written directly, so the bar learns of a
// change through the event alone.
TEST_F(NavigationPanelTest, TheGarageMarkerFollowsTheBlueprintsAndTheCountNamesTheKnownCars) {
    const CarConfig& model = Models().front();
    // The test reads the cost at index 1, and the car at one star needs a second star to aim for,
    // so both are checked before use.
    ASSERT_GE(model.blueprintsPerStar.size(), 2u);
    ASSERT_GT(model.starsMax, 1);
    auto car = std::make_shared<DataModel::CarData>();
    car->Model = model.id;
    car->IsActive = true;
    car->Stars = 1;
    GlobalData::UserProfile->Cars = {car};
    // A car with 1 star is measured against entry 1 of the cost list, and this is one blueprint
    // below it. The next step sets the exact cost, which is already enough.
    Profile().Resources[model.blueprintId] = model.blueprintsPerStar[1] - 1;

    NavigationPanelController& bar = MakeBar();
    EXPECT_FALSE(bar.context->CanUpgrade.Get());
    // Inactive rows (the rivals' range car) are no car of the game.
    std::vector<const CarConfig*> active;
    for (const CarConfig& m : Models())
        if (m.active != 0) active.push_back(&m);
    EXPECT_EQ(bar.context->CarsCount.Get(), "1/" + std::to_string(active.size()));

    Profile().Resources[model.blueprintId] = model.blueprintsPerStar[1];
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    EXPECT_TRUE(bar.context->CanUpgrade.Get());

    Profile().Resources[model.blueprintId] = 0;
    EventManager::DispatchEvent("MARKET_REFRESHED");
    EXPECT_FALSE(bar.context->CanUpgrade.Get());
    const CarConfig& claimable = *active.back();
    // This car isn't in the profile, so the entry for its default stars applies: with a default of
    // 3, for instance, that would be index 2. The first car's blueprints are back at 0 and can't
    // be what lights the marker.
    Profile().Resources[claimable.blueprintId] = claimable.blueprintsPerStar[static_cast<std::size_t>(claimable.starsDefault - 1)];
    // The contexts are flagged as stale by hand, because the resources were changed behind the
    // manager's back.
    cars->isNeedUpdate = true;
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EXPECT_TRUE(bar.context->CanUpgrade.Get()) << "a car that can be claimed";

    // The cached contexts go first and the cars after them; the event then has to build the
    // contexts anew, and the count falls from 1 to 0 while the total stays.
    cars->ClearCars();
    GlobalData::UserProfile->Cars.clear();
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    EXPECT_EQ(bar.context->CarsCount.Get(), "0/" + std::to_string(active.size())) << "the contexts are rebuilt";
}

// Each case puts one variation of a task in the profile and sends an event to the same bar, so the
// marker has to go off again as well as on.
TEST_F(NavigationPanelTest, ATimedTaskMarksTheMissionsOnceItsMinutesHavePassed) {
    ASSERT_FALSE(GlobalData::Configurations->TimeSlotsTasks.empty());
    const TimeSlotsTasksConfig& record = GlobalData::Configurations->TimeSlotsTasks.front();
    const DateTime now = GameDateTime::UtcNow();
    // The configured minutes are turned into ticks so they can be subtracted from the clock's
    // time.
    const TimeSpan minutes{static_cast<std::int64_t>(record.time) * TimeSpan::TicksPerMinute};
    const TimeSpan minute{TimeSpan::TicksPerMinute};
    using Cars = std::optional<std::vector<std::string>>;
    struct Case {
        const char* name;
        std::optional<std::string> id;
        Cars cars;
        bool consumed;
        DateTime updated;
        bool marker;
    };
    // The two time cases lie one minute either side of the limit: for a task of 30 minutes,
    // started 31 and 29 minutes ago. The cases after them keep the time passed and spoil one other
    // condition each, so the time can't be what holds the marker back.
    const std::vector<Case> cases{
        {"time passed", record.id, Cars{{"car-1"}}, false, now - minutes - minute, true},
        {"time not passed", record.id, Cars{{"car-1"}}, false, now - minutes + minute, false},
        {"consumed", record.id, Cars{{"car-1"}}, true, now - minutes - minute, false},
        {"no car list", record.id, std::nullopt, false, now - minutes - minute, false},
        {"empty car list", record.id, Cars{std::vector<std::string>{}}, false, now - minutes - minute, false},
        {"first car empty", record.id, Cars{{"", "car-2"}}, false, now - minutes - minute, false},
        {"no such task", std::string("no-such-task"), Cars{{"car-1"}}, false, DateTime{}, false},
    };
    NavigationPanelController& bar = MakeBar();
    for (const Case& c : cases) {
        DataModel::TimeSlotsTasksData waiting;  // a task still running stays in front of the ready one
        waiting.Id = record.id;
        waiting.Cars = Cars{{"car-9"}};
        // Started just now, this task is not due. A check that stopped at the first entry would
        // miss the ready task behind it.
        waiting.Updated = now;
        DataModel::TimeSlotsTasksData task;
        task.Id = c.id;
        task.Cars = c.cars;
        task.IsConsumed = c.consumed;
        task.Updated = c.updated;
        Profile().TimeSlotsTasks = {waiting, task};
        EventManager::DispatchEvent("ACHIEVEMENT_UPDATED");
        EXPECT_EQ(bar.context->DailyMissionsMarker.Get(), c.marker) << c.name;
        EXPECT_EQ(bar.context->DailyCount.Get(), "0/0") << c.name;
    }
}

// Covers both targets from the map and the claim from the upgrade screen itself. One bar serves
// all cases, since it lives outside the screens that are closed between them.
TEST_F(NavigationPanelTest, CarUpgradeOpensTheClaimOrTheUpgradeScreenBehindTheOverlay) {
    const CarConfig& model = Models().front();
    struct Case {
        ScreenType start;
        bool canClaim;
        std::vector<ScreenType> stack;
        std::string data;
    };
    // From the map the new screen is stacked on top. From the upgrade screen the claim takes its
    // place, so the expected stack has one entry and not two.
    const std::vector<Case> cases{
        {ScreenType::Map, true, {ScreenType::Map, ScreenType::CarClaim}, model.id + ":free"},
        {ScreenType::Map, false, {ScreenType::Map, ScreenType::CarUpgradeCards}, "none"},
        {ScreenType::CarUpgradeCards, true, {ScreenType::CarClaim}, model.id + ":free"},
    };
    NavigationPanelController& bar = MakeBar();
    for (const Case& c : cases) {
        ui->CloseAllScreens();
        ui->ShowScreen(c.start, {}, false);
        Frames(2);
        // The overlay must be down before the routine starts, or seeing it a frame later would
        // prove nothing.
        ASSERT_FALSE(SplashShows());
        bar.StartRoutine(bar.ShowCarUpgrade(model, c.canClaim));
        Frames(1);
        EXPECT_TRUE(SplashShows()) << "the overlay covers the change";
        // Both conditions are awaited together, because the stack is rearranged while the overlay
        // is still up.
        EXPECT_TRUE(RunUntil([&] { return Stack() == c.stack && !SplashShows(); }));
        EXPECT_EQ(TopData(), c.data);
    }
}

// Being on the target screen already is the special case: nothing is opened, but the bar's dialog
// must go, the selections must be refreshed and the overlay must come down again.
TEST_F(NavigationPanelTest, OnTheUpgradeScreenCarUpgradeOnlyClosesTheBarsDialog) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    ScreenController* upgrade = ui->ShowScreen(ScreenType::CarUpgradeCards, {}, true);
    NavigationPanelController& bar = MakeBar();
    Frames(2);
    bar.DailyMissionsButtonHandler();
    // A handle of its own is kept because the bar empties its field when it lets go of the dialog,
    // and the test still has to see the dialog itself disappear.
    const engine::Handle<DialogController> missions = bar.dialog;
    ASSERT_TRUE(missions);
    // The wait is taken while the dialog is still alive, since afterwards there would be nothing
    // left to ask.
    const auto closed = missions->WaitAsync();

    bar.StartRoutine(bar.ShowCarUpgrade(Models().front(), false));
    EXPECT_TRUE(RunUntil([&] { return !bar.dialog; }));
    EXPECT_TRUE(bar.dialogName.empty());
    EXPECT_TRUE(RunUntil([&] { return closed->IsCompleted && !missions; })) << "the missions dialog is gone";
    EXPECT_EQ(ui->GetCurrentScreen(), upgrade) << "the same screen, not a new one";
    EXPECT_EQ(Stack(), (std::vector<ScreenType>{ScreenType::Map, ScreenType::CarUpgradeCards}));
    EXPECT_TRUE(bar.carListButton->activeSelf()) << "the selections are those of the upgrade screen";
    EXPECT_FALSE(bar.dailyMissionButton->activeSelf());
    EXPECT_TRUE(RunUntil([] { return !SplashShows(); })) << "nothing else would uncover the screen";
}

TEST_F(NavigationPanelTest, ShowcaseReplacesAnOpenShowcaseWithoutWakingTheScreenBelow) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    // The counter sits on the map's own object, so it notices if the map is woken even for a
    // moment between two showcases.
    auto& counter = ui->GetCurrentScreen()->gameObject().AddComponent<EnableCounter>();
    NavigationPanelController& bar = MakeBar();
    Frames(1);
    // The starting value is saved after the frame, when the map has settled.
    const int enables = counter.enables;

    bar.StartRoutine(bar.ShowShowcase(Models()[0]));
    ASSERT_TRUE(RunUntil([&] { return Stack().size() == 2 && !SplashShows(); }));
    EXPECT_EQ(Stack().back(), ScreenType::Showcase);
    EXPECT_EQ(TopData(), Models()[0].id);
    ScreenController* first = ui->GetCurrentScreen();

    bar.StartRoutine(bar.ShowShowcase(Models()[1]));
    // The stack has the same size and types before and after the change, so the wait looks for a
    // different screen object on top.
    ASSERT_TRUE(RunUntil([&] { return ui->GetCurrentScreen() != first && !SplashShows(); }));
    EXPECT_EQ(Stack(), (std::vector<ScreenType>{ScreenType::Map, ScreenType::Showcase}));
    EXPECT_EQ(TopData(), Models()[1].id);
    EXPECT_EQ(counter.enables, enables) << "the map was not re-activated on the way";

    ui->CloseScreen(ui->GetCurrentScreen(), true);
    // Closing the showcase does wake the map, exactly once, which also proves that the counter
    // would have caught an earlier activation.
    EXPECT_EQ(counter.enables, enables + 1);
}

// Builds four areas under the bar and steps through the animation frame by frame, checking the
// order of folding, the speed, the panel shown after each turn and that disabling the bar stops
// it.
TEST_F(NavigationPanelTest, InfoAreasFoldOneAfterAnotherAndCycleTheirPanels) {
    NavigationPanelController& bar = MakeBar();
    GameObject& root = bar.gameObject();
    // Makes one area with its panels and fills the bar's matching fields. The height starts at 0.3
    // so the reset to full height at the start of the routine can be seen.
    auto area = [&](const char* name, int panels, std::vector<engine::Handle<ui::RectTransform>>& list,
                    engine::Handle<ui::RectTransform>& transform) -> GameObject& {
        GameObject& object = ui::AddPanel(root, name);
        object.transform().localScale = {1, 0.3f, 1};
        transform = object.GetComponent<ui::RectTransform>()->GetHandle<ui::RectTransform>();
        for (int i = 0; i < panels; ++i)
            list.push_back(ui::AddPanel(object, "Panel" + std::to_string(i)).GetComponent<ui::RectTransform>()->GetHandle<ui::RectTransform>());
        return object;
    };
    GameObject& garage = area("Garage", 2, bar.garagePanelsInfo, bar.garageInfoTrans);
    GameObject& daily = area("Daily", 1, bar.dailyPanelsInfo, bar.dailyInfoTrans);
    GameObject& market = area("Market", 2, bar.marketPanelsInfo, bar.marketInfoTrans);
    // The market list now has three entries with an empty handle in the middle, so its first
    // change lands on the gap.
    bar.marketPanelsInfo.insert(bar.marketPanelsInfo.begin() + 1, engine::Handle<ui::RectTransform>{});  // an absent entry
    GameObject& player = area("Player", 2, bar.playerPanelsInfo, bar.playerInfoTrans);
    auto& marketRestarts = market.AddComponent<EnableCounter>();
    bar.speedInfoPanels = 2;  // half a second each way
    bar.pauseInfoPanels = 0.5f;
    // Writes one character per entry: 1 for active, 0 for inactive and a dash for an empty handle.
    auto shown = [](const std::vector<engine::Handle<ui::RectTransform>>& panels) {
        std::string out;
        for (const auto& p : panels) out += !p ? '-' : p->gameObject().activeSelf() ? '1' : '0';
        return out;
    };

    // The routine runs up to its first wait inside this call, so the starting state can be checked
    // without a frame.
    bar.StartRoutine(bar.StartAnimationInfoPanels());
    for (GameObject* object : {&garage, &daily, &market, &player})
        EXPECT_EQ(object->transform().localScale.y, 1.0f) << object->name();
    EXPECT_EQ(shown(bar.garagePanelsInfo), "10");
    EXPECT_EQ(shown(bar.dailyPanelsInfo), "1");
    EXPECT_EQ(shown(bar.marketPanelsInfo), "1-0");
    EXPECT_EQ(shown(bar.playerPanelsInfo), "11") << "the player's panels are not cycled";
    EXPECT_EQ(bar.playerCurIndex, 0);

    // One cycle, frame by frame: which area is folding, and the garage's time below full height.
    std::vector<char> order;
    int garageFrames = 0;
    int restartsBefore = marketRestarts.enables;
    // The limit of 150 frames is five seconds. A cycle of three folds of about a second each, plus
    // the pause, fits in it, and the loop normally leaves early once all three areas are back at
    // full height.
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        int folding = 0;
        for (auto [object, tag] : {std::pair{&garage, 'g'}, {&daily, 'd'}, {&market, 'm'}}) {
            EXPECT_EQ(object->transform().localScale.x, 1.0f);
            if (object->transform().localScale.y < 1.0f) {
                ++folding;
                // A letter is added only when the folding area changes, so "gdm" means that each
                // area folded once, in that order, without going back.
                if (order.empty() || order.back() != tag) order.push_back(tag);
            }
        }
        EXPECT_LE(folding, 1) << "one area at a time, frame " << frame;
        // Counting is confined to the garage's own turn, before another area has joined the order.
        if (garage.transform().localScale.y < 1.0f && order.size() == 1) ++garageFrames;
        if (order.size() == 3 && folding == 0) break;
    }
    EXPECT_EQ(std::string(order.begin(), order.end()), "gdm");
    // At two heights a second, going down takes 0.5 s and coming up another 0.5 s, which makes 30
    // frames. The allowance of 3 covers the frames at the turning points.
    EXPECT_NEAR(garageFrames, 30, 3) << "down and up at two heights a second, 30 frames a second";
    EXPECT_EQ(shown(bar.garagePanelsInfo), "01");
    EXPECT_EQ(shown(bar.dailyPanelsInfo), "1") << "a single panel comes round again";
    EXPECT_EQ(shown(bar.marketPanelsInfo), "0-0") << "the absent entry's turn hides the others";
    EXPECT_EQ(marketRestarts.enables, restartsBefore + 1) << "the market area starts over";
    // The index points one past the panel on show: the second garage panel is visible, so it reads
    // 2. With two panels the next turn wraps to the first and leaves 1, which is what the wait for
    // the second cycle looks for.
    EXPECT_EQ(bar.garageCurIndex, 2);
    EXPECT_EQ(bar.marketCurIndex, 2);

    // A second cycle wraps the indexes.
    ASSERT_TRUE(RunUntil([&] { return bar.garageCurIndex == 1; }));
    EXPECT_EQ(shown(bar.garagePanelsInfo), "10");

    // Disabled, the bar stops folding where it was.
    ASSERT_TRUE(RunUntil([&] { return garage.transform().localScale.y < 0.9f && garage.transform().localScale.y > 0.1f; }));
    // The bar is disabled in mid-fold, with the height between 0.1 and 0.9, so neither a resting
    // area nor a fully folded one can pass for a stopped animation.
    root.SetActive(false);
    Frames(2);
    const float stopped = garage.transform().localScale.y;
    Frames(30);
    EXPECT_EQ(garage.transform().localScale.y, stopped);
}

// No frame runs between making the bar and the first two checks, so the season's end is known at
// once while the countdown text is still empty.
TEST_F(NavigationPanelTest, TheFirstTimerTickTakesTheSeriesSeasonEndAndTheNextWritesTheCountdown) {
    NavigationPanelController& bar = MakeBar();
    EXPECT_EQ(bar.seriesEndDateTime, SeriesUtils::GetCurrentSeasonEndTime());
    EXPECT_TRUE(bar.context->ProfileTimer.Get().empty());
    // Just over a second at 30 frames a second, enough for the next tick of the timer.
    Frames(35);
    // The weekly series' season, told from the leader board's "Season 40" that the hub also shows.
    const std::string timer = bar.context->ProfileTimer.Get();
    // Searching backwards from position 0 matches at the very start or not at all, so this tests
    // the prefix. The time that follows is left open because it depends on the clock.
    EXPECT_EQ(timer.rfind("Weekly series end in ", 0), 0u) << timer;
}

// The active model is the second of the two cars, so a list that simply opened at the first one
// would fail.
TEST_F(NavigationPanelTest, TheTopBarOpensTheCarListAtTheActiveModelAndTheLeadersAtLeaguePoints) {
    const std::string active = Models()[1].id;
    for (const std::string& model : {Models()[0].id, active}) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = model;
        GlobalData::UserProfile->Cars.push_back(car);
    }
    Profile().ActiveCarModel = active;
    auto& top = engine().CreateObject("TopBar").AddComponent<NewTopPanelController>();

    top.OnClickCarList();
    auto* list = engine().FindObjectOfType<CarsListController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->CarModel, active);
    ASSERT_TRUE(list->carsList);
    EXPECT_TRUE(list->carsList->isInit);
    // The car list is closed and gone before the leader board is opened from the same bar.
    list->Close(false);
    Frames(1);

    GlobalData::IsDebug = true;
    top.OnClickLeaders();
    auto* board = engine().FindObjectOfType<LeadersBoardDialogController>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->CurrentTab(), EnumLeadersTab::LeaguePoints);
}

// The component is added bare, with no list assigned. Initialising it must still store the model
// and leave a warning in the log instead of failing on the missing list.
TEST_F(NavigationPanelTest, ACarListWithoutItsListOnlyWarns) {
    auto& dialog = engine().CreateObject("CarList").AddComponent<CarsListController>();
    dialog.Initialize("hatch_gt");
    EXPECT_EQ(dialog.CarModel, "hatch_gt");
    EXPECT_TRUE(Logged("CarsListController -> carsList is null"));
}

// The dialog is closed through its own button and not through the bar, so the bar has to hear of
// it from the dialog.
TEST_F(NavigationPanelTest, TheCarListClosingItselfMakesTheBarForgetIt) {
    NavigationPanelController& bar = MakeBar();
    Frames(1);
    bar.SelectCarButtonHandler();
    ASSERT_EQ(bar.dialogName, "CarList");
    ASSERT_TRUE(dynamic_cast<CarsListController*>(bar.dialog.Get()));
    GameObject* close = FindNamed(bar.dialog->gameObject(), "Close");
    ASSERT_TRUE(close);
    // The bar must have dropped the dialog, its name and the selection by the time this call
    // returns; no frame runs before the checks.
    close->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(bar.dialog);
    EXPECT_TRUE(bar.dialogName.empty());
    EXPECT_FALSE(bar.carListButton->activeSelf());
}

// The same request from three starting points must end in the same state: the map alone,
// uncovered, with the car list and the leader board gone.
TEST_F(NavigationPanelTest, HomeLeavesTheMapUncoveredAndClosesTheDialogsThatLeaveWithIt) {
    struct Case {
        const char* name;
        std::vector<ScreenType> start;
    };
    const std::vector<Case> cases{
        {"on the map already", {ScreenType::Map}},
        {"no screen at all", {}},
        {"screens over the map", {ScreenType::Map, ScreenType::Garage, ScreenType::Style}},
    };
    GlobalData::IsDebug = true;
    auto& top = engine().CreateObject("TopBar").AddComponent<NewTopPanelController>();
    for (const Case& c : cases) {
        ui->CloseAllScreens();
        // The screens are opened in order, so the map, where there is one, lies at the bottom of
        // the stack.
        for (ScreenType type : c.start) ui->ShowScreen(type, {}, true);
        // Stays null when there is no screen to begin with; home then has to open a map, and the
        // check for the same object is skipped.
        ScreenController* map = c.start.empty() ? nullptr : ui->Screens().front();
        Frames(2);
        top.OnClickCarList();
        top.OnClickLeaders();
        top.OnClickCards();
        // Handles are taken while all three dialogs are open, since home destroys two of them and
        // raw pointers could not tell.
        const engine::Handle<CarsListController> list = engine().FindObjectOfType<CarsListController>()->GetHandle<CarsListController>();
        const engine::Handle<LeadersBoardDialogController> board =
            engine().FindObjectOfType<LeadersBoardDialogController>()->GetHandle<LeadersBoardDialogController>();
        const engine::Handle<StandInDialogController> cards =
            engine().FindObjectOfType<StandInDialogController>()->GetHandle<StandInDialogController>();

        top.OnClickHome();
        EXPECT_TRUE(RunUntil([&] { return Stack() == std::vector<ScreenType>{ScreenType::Map} && !SplashShows(); }))
            << c.name;
        EXPECT_FALSE(list) << c.name;
        EXPECT_FALSE(board) << c.name;
        if (map) {
            EXPECT_EQ(ui->Screens().front(), map) << c.name << ": the same map";
        }
        // The cards dialog is checked just for the two starts without screens over the map; with
        // more screens its fate is left open.
        if (c.start.size() <= 1) {
            EXPECT_TRUE(cards) << c.name << ": a dialog that does not listen stays";
        }
        // A surviving cards dialog is closed here, so that the search by type in the next round
        // finds the new one and not this one.
        if (cards) cards->Close(false);
        Frames(1);
    }
}

// The overlay goes up at the click, before the dialog is known to exist, and it is the dialog that
// has to take it down.
TEST_F(NavigationPanelTest, ThePathToGloryOpensBehindTheOverlayAndUncoversIt) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    auto& top = engine().CreateObject("TopBar").AddComponent<NewTopPanelController>();
    Frames(2);
    top.OnClickPlayerPathToGlory();
    EXPECT_TRUE(SplashShows());
    LevelPathToGloryController* glory = nullptr;
    // The condition stores the dialog it finds, so the pointer is set once the wait succeeds. The
    // lookup is repeated each frame because the dialog appears some time after the click.
    ASSERT_TRUE(RunUntil([&] {
        glory = engine().FindObjectOfType<LevelPathToGloryController>();
        return glory && !SplashShows();
    })) << "the track hides the overlay once it is built";
    const auto handle = glory->GetHandle<LevelPathToGloryController>();
    // The event that asks dialogs to close is sent directly here, in place of a real trip home,
    // and the handle shows that the dialog is gone one frame later.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    Frames(1);
    EXPECT_FALSE(handle) << "it leaves with the map";
}

}  // namespace

/** @file testdrive_test.cpp The test drive's rows, progress reset, ticket, timer and lights. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "car/look/car_events.h"
#include "car/look/places/test_drive_car_place_controller.h"
#include "career/career_templates.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/event_manager.h"
#include "engine/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/testdrive_controller.h"
#include "garage/screens/testdrive_template.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/race_data.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/terminal/ui_tree_view.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::FindNamed;

// Drives the test drive screen from the profile's ticket count and progress through to the race,
// the ticket alert or a refusal to start. The fixture loads the game's own tables, makes a new
// profile and records each save event, so a test can tell both what changed and how often it was
// saved. Some tests initialize the controller alone; those that need screens, dialogs or the car
// in its spot go through the full UI. There the tickets are set before the screen opens, and
// frames are run after each action so that it can take effect.
constexpr std::string_view kTicket = DataModel::Constants::ResourceIdConstants::TESTDRIVE_TICKET;

// The save listener is bound to this object, so the destructor has to remove it before the fixture
// goes away. Adding and removing each build a handler anew from the same object and method.
class TestdriveTest : public testing_support::GlobalsTest {
protected:
    TestdriveTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        for (const char* name : {"SAVE_GAME"}) EventManager::AddEventListener(name, Handler());
    }
    ~TestdriveTest() override {
        EventManager::RemoveEventListener("SAVE_GAME", Handler());
        GlobalData::UserProfile.reset();
    }
    UserData& profile() { return *GlobalData::UserProfile; }
    void OnEvent(Events::Event& e) { events.push_back(e.Type()); }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &TestdriveTest::OnEvent); }
    /// The amount, and a recharge that starts now when it is none.
    void Tickets(int amount) {
        UserProfileExtensions::SetResource(*profile().UserProfileData, kTicket, amount);
        if (amount == 0) profile().UserProfileData->ResourcesTimers[std::string(kTicket)] = GameDateTime::UtcNow();
    }

    // Templates are registered before the controller that shows them is created. The Race screen
    // is replaced by a bare one, so starting a race can be seen as a change of screen without
    // building a track. The frames before and after the call let the new objects start up.
    TestdriveController* Open() {
        CareerTemplates::RegisterMenuScene(engine());
        TestdriveTemplate::Register();
        engine::ui::RegisterTemplate("Ui/Screens/Race", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ScreenController>();
        });
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        auto* screen = ui->ShowScreen<TestdriveController>(ScreenType::Testdrive, {}, false);
        Frames(3);
        return screen;
    }
    // Benchmark stands for having no current screen, so a comparison with Testdrive or Race fails
    // cleanly and does not dereference null.
    ScreenType Top() { return ui->GetCurrentScreen() ? ui->GetCurrentScreen()->Type : ScreenType::Benchmark; }
    // Counts since the last `events.clear()`, which the tests call just before the action they
    // measure.
    int Saves() const { return static_cast<int>(std::count(events.begin(), events.end(), "SAVE_GAME")); }

    std::vector<std::string> events;
    UiController* ui = nullptr;
};

TEST_F(TestdriveTest, ProgressAtOrPastTheTableOrBelowZeroIsResetAndSaved) {
    // The table has three rows, so 0 to 2 are valid: 3 is the first value past the end, 7 lies
    // well past it and -1 below it.
    for (int progress : {3, 7, -1}) {
        SCOPED_TRACE(progress);
        ASSERT_EQ(GlobalData::Configurations->TestDrive.size(), 3u);
        profile().UserProfileData->TestDriveProgress = progress;
        events.clear();
        auto& screen = engine().CreateObject("Testdrive").AddComponent<TestdriveController>();
        screen.Initialize({});
        EXPECT_EQ(profile().UserProfileData->TestDriveProgress, 0);
        EXPECT_EQ(Saves(), 1);
        // The reset happens before the race is built, so the same Initialize call already yields
        // the race of row 0.
        ASSERT_TRUE(screen.raceData);
        EXPECT_EQ(screen.raceData->Origin, RaceOrigin::TestDrive);
    }
}

TEST_F(TestdriveTest, TheNextTenRowsAndFartherImportantOnesAreListed) {
    std::vector<TestDriveConfig> rows(25);
    // Row 20 lies outside the window of ten that starts at 0, so its important prize is the one
    // reason for it to be listed.
    rows[20].importantPrize = "bp_x:10";
    std::vector<int> wanted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20};
    EXPECT_EQ(TestdriveController::RowsShown(rows, 0), wanted);
    // From 18 the window would reach 27 but stops at the last row, 24. Row 20 now falls inside it
    // and must not be listed twice.
    EXPECT_EQ(TestdriveController::RowsShown(rows, 18), (std::vector<int>{18, 19, 20, 21, 22, 23, 24}));
}

TEST_F(TestdriveTest, TheScreenShowsTheRowsFirstSelectedAndStartSpendsOneTicketForTheBuiltRace) {
    Tickets(1);
    TestdriveController* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->context->Prizes.size(), 3u);
    EXPECT_TRUE(screen->context->Prizes[0]->IsSelected.Get());
    EXPECT_FALSE(screen->context->Prizes[1]->IsSelected.Get());
    EXPECT_FALSE(screen->context->IsRegenerating.Get());
    const std::string text = UiTreeView::Capture().text;
    EXPECT_NE(text.find("1 wins"), std::string::npos) << text;
    EXPECT_NE(text.find("3 wins"), std::string::npos) << text;
    ASSERT_TRUE(TestDriveCarPlaceController::Instance()->car) << "the row's car is in its spot";

    const auto built = screen->raceData;
    events.clear();
    // The two calls come with no frame between them, as in a fast double tap. The second must
    // neither spend nor save again while the change of screen is under way.
    screen->context->Start.Execute();
    screen->context->Start.Execute();
    // Gives the change to the Race screen time to finish before the top screen is read.
    Frames(60);
    EXPECT_EQ(UserProfileExtensions::GetResource(profile(), kTicket), 0) << "a double Start spends one ticket";
    EXPECT_EQ(Saves(), 1);
    ASSERT_EQ(Top(), ScreenType::Race);
    EXPECT_EQ(ui->GetCurrentScreen()->gameObject().activeSelf(), true);
}

TEST_F(TestdriveTest, WithoutATicketTheTimerRunsStartOpensTheAlertAndTheLightsComeOnWhenItEnds) {
    Tickets(0);
    TestdriveController* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->context->IsRegenerating.Get());
    EXPECT_EQ(screen->testDriveState, 0);
    // The recharge began a moment ago and lasts four hours. Leaving off the last digit accepts
    // 03:59:50 to 03:59:59, so a slow start does not fail the check.
    EXPECT_NE(screen->context->Timer.Get().find("Recharge in 03:59:5"), std::string::npos) << screen->context->Timer.Get();

    screen->context->Start.Execute();
    Frames(1);
    EXPECT_NE(UiTreeView::Capture().text.find("TestdriveTicketAlert"), std::string::npos);
    EXPECT_EQ(Top(), ScreenType::Testdrive);

    auto& car = TestDriveCarPlaceController::Instance()->car;
    ASSERT_TRUE(car);
    std::vector<std::pair<std::string, bool>> switched;
    auto record = [&switched](Events::Event& e) {
        // The cast is unchecked, so this may be attached only to events that carry an Active flag,
        // as the three ids below do.
        switched.emplace_back(e.Type(), static_cast<CarSwitchEvent&>(e).Active);
    };
    // Bind takes an object and a member function, so the lambda is wrapped in a small type that
    // has one.
    struct Recorder {
        std::function<void(Events::Event&)> f;
        void On(Events::Event& e) { f(e); }
    } recorder{record};
    for (const char* id : {FrontLightEvent::ID, BrakeLightEvent::ID, IdleSmokeActiveEvent::ID})
        car->AddListener(id, Events::EventHandler::Bind(&recorder, &Recorder::On));
    // The recharge ends: the game clock passes it and the scheduled update grants the ticket.
    GameDateTime::Initialize(GameDateTime::UtcNow() + TimeSpan::FromHours(5));
    Tickets(1);
    // The state changes during an update and not when the ticket is set, so frames must run before
    // it is read.
    Frames(40);
    EXPECT_EQ(screen->testDriveState, 1);
    EXPECT_FALSE(screen->context->IsRegenerating.Get());
    // Comparing the whole list fixes the order, front light, brake light, then smoke, and also
    // that each is switched on just once.
    EXPECT_EQ(switched, (std::vector<std::pair<std::string, bool>>{
                            {FrontLightEvent::ID, true}, {BrakeLightEvent::ID, true}, {IdleSmokeActiveEvent::ID, true}}));
    EXPECT_EQ(UserProfileExtensions::GetResource(profile(), kTicket), 1) << "the alert spent nothing";
}

// The ticket alert was a stand-in: it never said when the next ticket comes.
TEST_F(TestdriveTest, TheTicketAlertSaysWhenTheNextTicketComesAndTheBackKeyClosesIt) {
    Tickets(0);
    TestdriveController* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->context->Start.Execute();
    Frames(1);
    DialogController* alert = nullptr;
    // Closed dialogs may exist in the scene too, so the search keeps the one that is open.
    for (DialogController* dialog : engine().FindObjectsOfType<DialogController>())
        if (dialog->IsOpened()) alert = dialog;
    ASSERT_NE(alert, nullptr);
    engine::GameObject* title = FindNamed(alert->gameObject(), "Title");
    engine::GameObject* line = FindNamed(alert->gameObject(), "Message");
    ASSERT_TRUE(title && line);
    EXPECT_EQ(title->GetComponent<engine::ui::Text>()->text, "No test drive ticket");
    const std::string text = line->GetComponent<engine::ui::Text>()->text;
    EXPECT_NE(text.find("03:59:5"), std::string::npos) << text;
    // Taken while the dialog still exists. The handle turns false once the dialog is destroyed,
    // whereas the raw `alert` pointer must not be used after the key press.
    auto handle = alert->GetHandle<DialogController>();
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(handle) << "the back key closes it";
    EXPECT_EQ(Top(), ScreenType::Testdrive);
}

TEST_F(TestdriveTest, ARowOfAnUnknownCarBuildsNoRaceAndStartSpendsNothing) {
    // The loaded tables are read-only to the game; the test edits one row and puts it back.
    struct Edit {
        std::string& car;
        // Holds a copy of the name made before the edit. The destructor writes it back when the
        // test body ends, even if an assertion returns early.
        std::string kept;
        ~Edit() { car = kept; }
    } edit{const_cast<Configurations&>(*GlobalData::Configurations).TestDrive[0].car,
           GlobalData::Configurations->TestDrive[0].car};
    edit.car = "no_such_car";
    Tickets(1);
    auto& screen = engine().CreateObject("Testdrive").AddComponent<TestdriveController>();
    screen.Initialize({});
    EXPECT_FALSE(screen.raceData);
    EXPECT_FALSE(screen.context->Start.CanExecute());
    // Called directly to get past the command, which already refuses, and so show that the handler
    // itself spends no ticket without a race.
    screen.OnStart();
    EXPECT_EQ(UserProfileExtensions::GetResource(profile(), kTicket), 1);
}

}  // namespace

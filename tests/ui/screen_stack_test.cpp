/** @file screen_stack_test.cpp The stack rules of showing, closing and re-activating screens. */
#include <gtest/gtest.h>

#include <map>

#include "core/cache_manager.h"
#include "core/event_manager.h"
#include "platform/social_sign_in.h"
#include "profile/user_data.h"
#include "services/log_app_basic_event.h"
#include "services/analytics/facebook_manager.h"
#include "services/tracking_manager.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_controllers.h"
#include "ui_fixture.h"

namespace {

using namespace ui_testing;
using T = ScreenType;

// Describes one ShowScreen call by the stack before it, its arguments and the stack it must leave;
// stacks are listed bottom first. ShowScreenTable runs every row through the same checks, while
// the UiTest cases below cover closing, failed templates, the loading overlay and waiting for a
// screen. SceneTest adds scene loading and listens for the analytics report that a menu load
// sends. Much of the state is static, such as the profile, the event listeners and the cache, so
// fixtures and tests reset what they touch.
struct ShowCase {
    const char* name;
    std::vector<ScreenType> before;
    ScreenType shown;
    // When false, the screens below the new one are dropped, except a Map at the very bottom: Map,
    // Garage, Style then Race leaves Map, Race.
    bool keepHistory;
    std::vector<ScreenType> after;
    bool reused;  // the top is a screen that was there before, not set up again
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowScreenTable : public UiTest, public testing::WithParamInterface<ShowCase> {};

// Builds the starting stack, shows one screen and compares the stack, the returned pointer, the
// set-up count and the active flags with the row.
TEST_P(ShowScreenTable, LeavesTheStackAsTheRulesSay) {
    const ShowCase& c = GetParam();
    Build(c.before);
    // Taken before the call, so that the pointer comparison below can tell a reused screen from a
    // new one of the same type.
    RecordingScreen* existing = c.reused ? Screen(c.shown) : nullptr;
    const std::string data = "d";

    ScreenController* top = ui->ShowScreen(c.shown, data, c.keepHistory);
    Frames(1);

    EXPECT_EQ(Stack(), c.after);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top, ui->GetCurrentScreen());
    auto* recorded = dynamic_cast<RecordingScreen*>(top);
    ASSERT_NE(recorded, nullptr);
    if (c.reused) {
        EXPECT_EQ(recorded, existing);
        // The single call is the one made when Build created the screen.
        EXPECT_EQ(recorded->initializeCalls, 1) << "not set up again";
        EXPECT_FALSE(recorded->lastData.has_value()) << "the new data is dropped";
    } else {
        EXPECT_EQ(recorded->initializeCalls, 1);
        EXPECT_EQ(std::any_cast<std::string>(recorded->lastData), data);
    }
    const auto screens = ui->Screens();
    // The condition i + 1 == size holds for the last index alone, so each covered screen has to be
    // inactive.
    for (std::size_t i = 0; i < screens.size(); ++i)
        EXPECT_EQ(screens[i]->gameObject().activeSelf(), i + 1 == screens.size())
            << "only the top is active";
}

// The rows pair up around Map. At the bottom it survives a call without history (MapFloorKept),
// but above Garage it is dropped with the rest (MapOnlyAsLast). Showing a type already on the
// stack unwinds to it (BackToGarage), whereas showing a Map that is not there clears everything
// first (MapReplacesAll).
INSTANTIATE_TEST_SUITE_P(
    Stack, ShowScreenTable,
    testing::Values(
        ShowCase{"EmptyKeep", {}, T::Garage, true, {T::Garage}, false},
        ShowCase{"EmptyNoKeep", {}, T::Garage, false, {T::Garage}, false},
        ShowCase{"Push", {T::Map, T::Garage}, T::Style, true, {T::Map, T::Garage, T::Style}, false},
        ShowCase{"BackToGarage",
                 {T::Map, T::Garage, T::Style},
                 T::Garage,
                 true,
                 {T::Map, T::Garage},
                 true},
        ShowCase{"MapFloorKept",
                 {T::Map, T::Garage, T::Style},
                 T::Race,
                 false,
                 {T::Map, T::Race},
                 false},
        ShowCase{"BackToMap", {T::Map, T::Race}, T::Map, false, {T::Map}, true},
        ShowCase{"MapReplacesAll", {T::Garage, T::Style}, T::Map, false, {T::Map}, false},
        ShowCase{"MapOnlyAsLast", {T::Garage, T::Map, T::Style}, T::Race, false, {T::Race}, false},
        ShowCase{"SameOnTop", {T::Race}, T::Race, false, {T::Race}, true}),
    [](const testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

TEST_F(UiTest, ScreensUnwoundFromTheStackAreDestroyedAtTheFrameEnd) {
    Build({T::Map, T::Garage, T::Style});
    // A handle rather than a pointer, because it is still tested after the object is gone.
    auto style = ui->GetCurrentScreen()->GetHandle<ScreenController>();
    ui->ShowScreen(T::Garage, {}, true);
    // Going back to Garage only marks Style for destruction; the object stays valid until the
    // frame ends.
    EXPECT_TRUE(style->gameObject().IsPendingDestroy());
    Frames(1);
    EXPECT_FALSE(style);
}

TEST_F(UiTest, CloseScreenReactivatesTheScreenBelowOnlyWhenAsked) {
    Build({T::Map, T::Garage});
    ui->CloseScreen(Screen(T::Garage), true);
    EXPECT_EQ(Stack(), std::vector<ScreenType>{T::Map});
    EXPECT_TRUE(Screen(T::Map)->gameObject().activeSelf());

    ui->ShowScreen(T::Garage, {}, true);
    // Closes a screen from underneath: Map goes, and Garage stays on top and active.
    ui->CloseScreen(Screen(T::Map), true);
    EXPECT_EQ(Stack(), std::vector<ScreenType>{T::Garage});
    EXPECT_TRUE(Screen(T::Garage)->gameObject().activeSelf());

    ui->ShowScreen(T::Style, {}, true);
    ui->CloseScreen(Screen(T::Style), false);
    EXPECT_FALSE(Screen(T::Garage)->gameObject().activeSelf()) << "left hidden";

    // This screen was never put on the stack, so closing it must leave the stack alone.
    auto& stray = engine().CreateObject("stray").AddComponent<RecordingScreen>();
    ui->CloseScreen(&stray, true);
    EXPECT_EQ(Stack(), std::vector<ScreenType>{T::Garage});

    // Here the screen closes itself, and the controller's stack must still lose it.
    Screen(T::Garage)->Close();
    EXPECT_TRUE(Stack().empty()) << "the last screen may close";
    EXPECT_EQ(ui->GetCurrentScreen(), nullptr);

    Build({T::Map, T::Garage});
    ui->CloseAllScreens();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(UiTest, ScreenOfAnotherClassStaysOnTheStackButIsNotGiven) {
    // Replaces the Garage template with one that carries a different screen class, so the typed
    // lookups for RecordingScreen come back null although the screen was created and pushed.
    engine::ui::RegisterTemplate(
        "Ui/Screens/Garage", [](engine::GameObject& root) { root.AddComponent<OtherScreen>(); });
    EXPECT_EQ(ui->ShowScreen<RecordingScreen>(T::Garage, {}, true), nullptr);
    EXPECT_EQ(Stack(), std::vector<ScreenType>{T::Garage});
    EXPECT_EQ(ui->GetOpenedScreen<RecordingScreen>(T::Garage), nullptr);
    EXPECT_NE(ui->GetOpenedScreen<OtherScreen>(T::Garage), nullptr);
}

TEST_F(UiTest, MissingScreenTemplateLeavesTheStackAndItsTopAsTheyWere) {
    Build({T::Map, T::Garage});
    engine().resources().Unregister("Ui/Screens/Style");
    // Without history a successful call would have dropped Garage, so this shows that a missing
    // template must be noticed before the stack is changed.
    EXPECT_EQ(ui->ShowScreen(T::Style, {}, false), nullptr);
    Frames(1);
    EXPECT_EQ(Stack(), (std::vector<ScreenType>{T::Map, T::Garage}));
    EXPECT_TRUE(Screen(T::Garage)->gameObject().activeSelf());
    EXPECT_TRUE(Logged("Ui/Screens/Style"));
}

TEST_F(UiTest, StandInScreenShowsItsTypeAndDataAndUncoversItself) {
    // Puts the overlay up first, so that its absence at the end is the screen's doing.
    SplashScreenController::Instance()->ShowGameLoad();
    auto* screen =
        ui->ShowScreen<StandInScreenController>(T::Showcase, std::string("car_42"), false);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsInit());
    std::map<std::string, std::string> texts;
    for (auto* child : screen->gameObject().children())
        if (auto* label = child->GetComponent<engine::ui::Text>()) texts[child->name()] = label->text;
    EXPECT_NE(texts["Title"].find("Showcase"), std::string::npos);
    EXPECT_NE(texts["Data"].find("car_42"), std::string::npos);
    // The overlay may take several frames to go; only the end state is checked.
    Frames(20);
    EXPECT_FALSE(SplashScreenController::Instance()->IsActive());
}

// Closing Garage brings back Map, which was set up long ago and will not run Initialize again, so
// the overlay has to be hidden on reactivation.
TEST_F(UiTest, ReadyScreenShownAgainHidesTheLoadingOverlay) {
    Build({T::Map, T::Garage});
    auto* splash = SplashScreenController::Instance();
    splash->ShowByTypeImmidiate(SplashScreenType::DEFAULT);
    ASSERT_TRUE(splash->IsActive());
    ui->CloseScreen(Screen(T::Garage), true);
    Frames(20);
    EXPECT_FALSE(splash->IsActive());
}

TEST_F(UiTest, WaitInitializationEndsInTheFrameTheScreenIsReady) {
    // Initialize leaves isInited unset, so the test decides through Ready when the wait may end.
    class SlowScreen : public ScreenController {
    public:
        void Initialize(const std::any&) override {}
        void Ready() { isInited = true; }
    };
    engine::ui::RegisterTemplate("Ui/Screens/Garage",
                                 [](engine::GameObject& root) { root.AddComponent<SlowScreen>(); });
    auto* screen = ui->ShowScreen<SlowScreen>(T::Garage, {}, false);
    bool done = false;
    // The lambda captures nothing and takes its values as parameters, which are kept in the
    // coroutine frame. Captures would live in the temporary lambda, which is gone before the
    // routine resumes.
    runner->StartRoutine([](ScreenController* s, bool& done) -> engine::Routine {
        co_yield s->WaitInitialization();
        done = true;
    }(screen, done));
    Frames(3);
    EXPECT_FALSE(done);
    screen->Ready();
    Frames(1);
    EXPECT_TRUE(done);
}

// Records each LogAppBasicEvent while scenes load. The listener is added after the two analytics
// components, and MenuArguments then reloads the menu to obtain one fresh report.
class SceneTest : public UiTest {
protected:
    SceneTest() {
        // An empty builder is enough, since the tests look at the loading and its report, not at
        // the scene's content.
        engine().RegisterScene("Menu", [](engine::Engine&, engine::Scene&) {});
        // As in the start-up scene: the analytics turn the menu's load into its report.
        engine().CreateObject("Tracking").AddComponent<TrackingManager>();
        engine().CreateObject("Facebook").AddComponent<FacebookManager>();
        EventManager::AddEventListener(
            LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 0, [this](Events::Event& e) {
                types.push_back(static_cast<LogAppBasicEvent&>(e).EventType);
                arguments.push_back(static_cast<LogAppBasicEvent&>(e).ArgumentParameters);
            }));
    }
    // The listener captures this, so it must be removed before the fixture dies. The key made of
    // this and 0 identifies it; the function passed here is empty.
    ~SceneTest() override {
        EventManager::RemoveEventListener(LogAppBasicEvent::ID,
                                          Events::EventHandler::Keyed(this, 0, {}));
        GlobalData::UserProfile.reset();
        GlobalData::GameSettings.reset();
        // Assigning a fresh object signs out the accounts that a test made available.
        platform::SocialSignIn::Instance() = platform::SocialSignIn();
    }
    /// The arguments of the report that loading the menu sends.
    LogAppBasicEvent::Table MenuArguments() {
        arguments.clear();
        // A scene that is already loaded sends no second report, so the menu is unloaded first.
        runner->StartRoutine(UiController::UnloadScenes());
        Frames(2);
        runner->StartRoutine(UiController::LoadScene("Menu", true));
        Frames(3);
        // ASSERT_EQ cannot be used in a function that returns a value, hence the check for an
        // empty list below.
        EXPECT_EQ(arguments.size(), 1u);
        return arguments.empty() ? LogAppBasicEvent::Table{} : arguments.back();
    }
    // Gets one entry per event in step with arguments, but MenuArguments does not clear it.
    std::vector<LogAppEventType> types;
    std::vector<LogAppBasicEvent::Table> arguments;
};

TEST_F(SceneTest, TheMenuReportTellsHowThePlayerIsKnownAndPlays) {
    GlobalData::UserProfile.reset();  // another test's may still be loaded
    EXPECT_EQ(MenuArguments(), LogAppBasicEvent::Table{}) << "no profile, no arguments";

    GlobalData::UserProfile = std::make_shared<UserData>();
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    GlobalData::GameSettings->InputMode = CarInputMode::ButtonsFull;
    GlobalData::GameSettings->GraphicsQuality = GameGraphicsQuality::HIGHT;
    // A new profile has no linked accounts and no offer flag, which gives GUEST and the text NULL;
    // once the flag is set to false below, the text becomes False.
    EXPECT_EQ(MenuArguments(), (LogAppBasicEvent::Table{{"Login", "GUEST"},
                                                        {"Control", ToString(CarInputMode::ButtonsFull)},
                                                        {"GfxPreset", ToString(GameGraphicsQuality::HIGHT)},
                                                        {"IsIAPOffers", "NULL"}}));

    auto& accounts = GlobalData::UserProfile->UserProfileData->SocialAccounts;
    accounts.GPGsId = "g1";
    accounts.FacebookId = "f1";
    GlobalData::UserProfile->UserProfileData->IsIAPOffers = false;
    auto& signIn = platform::SocialSignIn::Instance();
    // The account offered for sign-in has the same id as the one linked in the profile.
    signIn.SetAvailableAccount("g1");
    signIn.SignIn(SignInInteractivity::NoPrompt, [](bool) {});
    auto signedIn = MenuArguments();
    EXPECT_EQ(signedIn["Login"], "GOOGLE_PLAY");
    EXPECT_EQ(signedIn["IsIAPOffers"], "False");

    // Nothing signs out of the first account, so with both signed in the report names Facebook.
    signIn.SetAvailableAccount(SocialNetworkType::FACEBOOK, "f1");
    signIn.SignInTo(SocialNetworkType::FACEBOOK, [](bool) {});
    EXPECT_EQ(MenuArguments()["Login"], "FACEBOOK");
}

TEST_F(SceneTest, LoadingTheMenuBehindTheOverlayClearsTheCache) {
    // The cache is static and may hold entries of an earlier test.
    CacheManager::Clear();
    CacheManager::AddObject("kept", nullptr);
    runner->StartRoutine(UiController::LoadScene("Menu", true));
    Frames(3);
    EXPECT_TRUE(UiController::IsSceneLoaded("Menu"));
    EXPECT_TRUE(CacheManager::ContainsKey("kept")) << "no overlay showing";
    EXPECT_EQ(types, std::vector<LogAppEventType>{LogAppEventType::Player});

    runner->StartRoutine(UiController::UnloadScenes());
    Frames(2);
    EXPECT_FALSE(UiController::IsSceneLoaded("Menu"));

    // The same load as above, now with the overlay up: this alone makes the difference between
    // keeping and clearing the cache.
    SplashScreenController::Instance()->ShowByTypeImmidiate(SplashScreenType::BLACK);
    runner->StartRoutine(UiController::LoadScene("Menu", true));
    Frames(3);
    EXPECT_FALSE(CacheManager::ContainsKey("kept"));

    // Neither call may add a report: Menu is still loaded and the other name is empty, so the
    // count stays at the two real loads.
    runner->StartRoutine(UiController::LoadScene("Menu", true));
    runner->StartRoutine(UiController::LoadScene("", true));
    Frames(2);
    EXPECT_EQ(types.size(), 2u) << "an empty or loaded scene does nothing";
}

}  // namespace

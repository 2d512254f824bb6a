/** @file first_run_session_test.cpp A new player at the terminal: the claim, the privacy alert, the first car styled by number, Race. */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "audio/audio_controller.h"
#include "car/look/places/menu_scene.h"
#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "garage/car_claim_controller.h"
#include "garage/car_claim_template.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/race_data.h"
#include "race/screens/race_screen_controller.h"
#include "services/claim_car_event.h"
#include "services/log_app_basic_event.h"
#include "services/privacy_policy_alert_controller.h"
#include "services/rate_us_templates.h"
#include "state/global_data.h"
#include "tutorial/color_item.h"
#include "tutorial/tutorial_first_claim_car_screen_controller.h"
#include "tutorial/tutorial_templates.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_controllers.h"
#include "ui/terminal/terminal_front_end.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::FindNamed;

// Plays a new player's first minutes without a display and checks what they leave in the profile,
// the screens and the analytics. The fixture loads settings and configuration, creates an empty
// profile and registers the scene and screen templates before any screen is shown. Play feeds
// typed lines to the terminal front end and returns everything it printed. The tests further down
// reuse this setup but open the styling screen directly.
class FirstRunSessionTest : public testing_support::GlobalsTest {
protected:
    FirstRunSessionTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        MenuScene::Register(engine());
        CarClaimTemplate::Register();
        TutorialTemplates::Register();
        RateUsTemplates::Register();
        engine().CreateObject("Audio").AddComponent<AudioController>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        EventManager::AddEventListener(LogAppBasicEvent::ID, Handler());
        Frames(1);
    }
    ~FirstRunSessionTest() override {
        // The handler is bound to this object, so it has to be removed before the fixture is gone.
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Handler());
        GlobalData::UserProfile.reset();
    }

    // Runs frames until the front end has read the whole script, then returns its output. The work
    // set off by the last line may still be going on at that point.
    std::string Play(const std::string& script) {
        const auto path = dataFolder() / "actions.txt";
        // The stream is a temporary, destroyed at the end of this statement, so the script is
        // flushed and closed before it is opened for reading.
        std::ofstream(path) << script;
        std::ifstream in(path);
        std::ostringstream out;
        TerminalFrontEnd& frontEnd = TerminalFrontEnd::Install(in, out);
        for (int frame = 0; frame < 3000 && !frontEnd.InputFinished(); ++frame) {
            Frames(1);
            // Lets real time pass along with the frames: the 3000 rounds last at least three
            // seconds before the loop gives up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT cannot be used in a function that returns a value, so a script that was not
        // finished is reported here and the cleanup still runs.
        EXPECT_TRUE(frontEnd.InputFinished());
        // The front end was installed on in and out, which are locals of this function, so it is
        // destroyed while they still exist.
        engine().DestroyImmediate(frontEnd.gameObject());
        return out.str();
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // The cast relies on the handler being registered for LogAppBasicEvent::ID and no other event.
    void OnEvent(Events::Event& e) { analytics.push_back(static_cast<LogAppBasicEvent&>(e).EventType); }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &FirstRunSessionTest::OnEvent); }

    UiController* ui = nullptr;
    std::vector<LogAppEventType> analytics;
};

TEST_F(FirstRunSessionTest, ClaimStyleByNumberAndRace) {
    ui->ShowScreen(ScreenType::CarClaim, std::string("hatch_gt:free"), false);
    // The claim's tap, OK on the privacy alert, the first colour, the third wheels, "no vinyl".
    const std::string screen = Play("1\n2\n1\nNext step\n3\nNext step\n3\nRace\n");
    EXPECT_TRUE(Has(screen, "[screen] CarClaim"));
    EXPECT_TRUE(Has(screen, "New car claimed!"));
    EXPECT_TRUE(Has(screen, "[dialog] PrivacyPolicyAlert"));
    EXPECT_TRUE(Has(screen, "[screen] TutorialFirstClaimCar"));
    EXPECT_TRUE(Has(screen, "No vinyl"));
    // Play returned when its input was used up; the way from "Race" to the race screen takes
    // further frames, up to 600 here.
    for (int frame = 0; frame < 600 && ui->GetCurrentScreen()->Type != ScreenType::Race; ++frame) Frames(1);

    ASSERT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Race);
    auto* race = ui->GetOpenedScreen<RaceScreenController>(ScreenType::Race);
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(race->Race());
    EXPECT_TRUE(race->Race()->IsTutorialEnabled);
    EXPECT_EQ(ui->Screens().size(), 1u) << "the claim screens closed on the way";

    auto& profile = *GlobalData::UserProfile;
    ASSERT_EQ(profile.Cars.size(), 1u);
    const auto car = UserProfileExtensions::GetActiveCar(profile);
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->IsActive);
    EXPECT_EQ(car->Materials.front().Type, DataModel::MaterialType::body);
    EXPECT_EQ(car->Materials.front().Paints.front(), "Red");
    EXPECT_EQ(car->Materials.front().PaintType, DataModel::PaintType::Metallic);
    EXPECT_EQ(car->StanceId, "sport");
    EXPECT_TRUE(car->Vinyls.empty()) << "the last vinyl swatch clears the vinyls";
    EXPECT_TRUE(profile.UserProfileData->IsAcceptPrivacyPolicy);
    // The stage is already FIRST_RACE when the race starts.
    EXPECT_EQ(profile.UserProfileData->TutorialProgress, TutorialStage::FIRST_RACE) << "until the race is over";
    EXPECT_TRUE(std::filesystem::exists(GlobalSettings::PATH_SAVE_PROFILE)) << "saved before the race";
    EXPECT_NE(std::find(analytics.begin(), analytics.end(), LogAppEventType::TutorialRace), analytics.end());
    EXPECT_FALSE(PrivacyPolicyAlertController::Exists());
}

}  // namespace

namespace {

// Opens the styling screen without the claim screen or the terminal, so that a test can choose the
// starting paint and call the screen's click handlers itself.
class FirstClaimScreenTest : public FirstRunSessionTest {
protected:
    TutorialFirstClaimCarScreenController* Open(const std::string& bodyPaint) {
        auto car = CarClaimController::Claim(*GlobalData::UserProfile, "hatch_gt:free");
        // Set before the screen is shown, because the screen looks for this paint in its colour
        // list to decide what to highlight at the start.
        car->Materials.front().Paints = {bodyPaint};
        auto* screen = ui->ShowScreen<TutorialFirstClaimCarScreenController>(ScreenType::TutorialFirstClaimCar, {}, false);
        // Initialisation takes some frames. After 120 the screen is returned even if it is not
        // ready, and the test's own checks have to catch that.
        for (int i = 0; i < 120 && screen && !screen->IsInit(); ++i) Frames(1);
        return screen;
    }
    // The highlight can be read from the scale: the chosen swatch has 1, the others 0.8.
    static std::vector<float> Scales(engine::GameObject* container) {
        std::vector<float> scales;
        for (ColorItem* item : TutorialFirstClaimCarScreenController::Swatches(container)) scales.push_back(item->scale());
        return scales;
    }
};

// "Green" is not on offer, so the index is -1 and all three swatches stay at 0.8. The car keeps
// its paint until a choice is made, and Next from there takes the first colour.
TEST_F(FirstClaimScreenTest, AColourOutsideTheListHighlightsNothingAndTheHighlightWraps) {
    auto* screen = Open("Green");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->previewColorItemIndex, -1);
    EXPECT_EQ(Scales(screen->previewColorsParent.Get()), (std::vector<float>{0.8f, 0.8f, 0.8f}));
    screen->OnClickNextColor();
    EXPECT_EQ(screen->previewColorItemIndex, 0);
    EXPECT_EQ(Scales(screen->previewColorsParent.Get()), (std::vector<float>{1, 0.8f, 0.8f}));
    EXPECT_EQ(screen->carData->Materials.front().Paints.front(), screen->previewColorItems[0]);
    // Plain wrapping would go wrong from -1: one less is -2, and adding the three colours gives 1,
    // the middle one. The expected answer is 2, the last.
    screen->previewColorItemIndex = -1;
    screen->OnClickPrevColor();
    EXPECT_EQ(screen->previewColorItemIndex, 2) << "previous from none is the last";

    // The vinyl step: one swatch per pack and "no vinyl" last, the first highlighted.
    EXPECT_EQ(screen->previewVinylsItems.back(), "");
    EXPECT_EQ(Scales(screen->previewParentVinyls.Get()).size(), screen->previewVinylsItems.size());
    EXPECT_EQ(screen->previewVinylsItemIndex, 0);
}

// Calls the handlers directly, past the point where the screen still shows its Next button. Beyond
// the vinyls no step is active, and one Previous has to lead back to them.
TEST_F(FirstClaimScreenTest, NextPastTheLastStepClearsEveryStepAndPreviousComesBack) {
    auto* screen = Open("Red");
    ASSERT_NE(screen, nullptr);
    auto* holder = screen->gameObject().GetComponent<engine::ui::DataContext>();
    auto context = holder->GetViewModelAs<TutorialFirstClaimCarScreenContext>();
    EXPECT_TRUE(context->StepBodyColors.Get());
    screen->OnClickNext();
    screen->OnClickNext();
    EXPECT_TRUE(context->StepVinyls.Get());
    screen->OnClickNext();
    EXPECT_FALSE(context->StepBodyColors.Get() || context->StepWheels.Get() || context->StepVinyls.Get());
    screen->OnClickNextColor();  // no step shown: no choice is applied
    EXPECT_EQ(screen->carData->Materials.front().Paints.front(), "Red");
    screen->OnClickPrev();
    EXPECT_TRUE(context->StepVinyls.Get());
}

// The wheels and vinyl swatches read "disk_002" and "pack_flame", the configuration's ids.
TEST_F(FirstClaimScreenTest, WheelAndVinylSwatchesAreNamedNotKnownByTheirIds) {
    auto* screen = Open("Red");
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> ids;
    // Keeps the part before the first dash. Without a dash, find gives npos and substr keeps the
    // whole entry.
    for (const std::string& entry : screen->previewWheelsItems) ids.push_back(entry.substr(0, entry.find('-')));
    for (const std::string& pack : screen->previewVinylsItems)
        if (!pack.empty()) ids.push_back(pack);
    ASSERT_FALSE(ids.empty());
    // Each label is checked against the ids of both lists, so a wheel id on a vinyl swatch would
    // be found as well.
    for (engine::GameObject* container : {screen->previewParentWheels.Get(), screen->previewParentVinyls.Get()})
        for (ColorItem* swatch : TutorialFirstClaimCarScreenController::Swatches(container)) {
            ASSERT_TRUE(swatch->label.Get());
            const std::string shown = swatch->label.Get()->text;
            EXPECT_FALSE(shown.empty());
            for (const std::string& id : ids) EXPECT_EQ(shown.find(id), std::string::npos) << shown;
        }
}

// Next on the vinyls led a player to a step with no title and no choices.
TEST_F(FirstClaimScreenTest, TheScreenOffersOnlyTheStepsThatHaveAPanel) {
    auto* screen = Open("Red");
    ASSERT_NE(screen, nullptr);
    engine::GameObject* prev = FindNamed(screen->gameObject(), "Prev");
    engine::GameObject* next = FindNamed(screen->gameObject(), "Next");
    ASSERT_TRUE(prev && next);
    struct Case {
        const char* step;
        bool prevShown, nextShown;
    };
    // The first step has nothing before it and the last nothing after it; the wheels in between
    // show both buttons.
    const Case cases[] = {{"colours", false, true}, {"wheels", true, true}, {"vinyls", true, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The screen opens on the colours, so the first row is checked without a click.
        if (i > 0) screen->OnClickNext();
        // The buttons are looked at one frame after the click, when the new step has had a frame
        // to reach them.
        Frames(1);
        EXPECT_EQ(prev->activeInHierarchy(), cases[i].prevShown) << cases[i].step;
        EXPECT_EQ(next->activeInHierarchy(), cases[i].nextShown) << cases[i].step;
    }
}

}  // namespace

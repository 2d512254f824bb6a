/** @file tutorial_race_session_test.cpp The tutorial race played at the terminal, each prompt answered by one press of the HUD button it names. */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "audio/audio_controller.h"
#include "car/look/places/menu_scene.h"
#include "common/globals_fixture.h"
#include "core/do_in_background.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/ui/ui_builder.h"
#include "garage/car_claim_template.h"
#include "services/ads/app_lovin_ads_manager.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "services/interstitial_ads_manager.h"
#include "services/rate_us_templates.h"
#include "state/global_data.h"
#include "tutorial/tutorial_templates.h"
#include "tutorial/tutorial_ui.h"
#include "ui/terminal/terminal_front_end.h"
#include "ui/ui_controller.h"

namespace {

// A new player claims the car, styles it by number and races. The lines are handed to the front
// end on the frame they are typed, so every run plays the same frames; a pipe that stays open
// keeps its input from ending meanwhile.
class TutorialRaceSessionTest : public testing_support::GlobalsTest, public testing::WithParamInterface<int> {
protected:
    TutorialRaceSessionTest() {
        engine::Random::Seed(static_cast<std::uint64_t>(GetParam()));
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        MenuScene::Register(engine());
        CarClaimTemplate::Register();
        TutorialTemplates::Register();
        RateUsTemplates::Register();
        engine().CreateObject("Audio").AddComponent<AudioController>();
        // As in the game: an interstitial due after the race is answered, and each seed counts
        // its result screens from none.
        engine().CreateObject("Ads").AddComponent<AppLovinAdsManager>();
        InterstitialAdsManager::Instance().SetScreenCounter(0);
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        const auto fifo = dataFolder() / "typed";
        mkfifo(fifo.c_str(), 0600);
        // Open for writing first (read-write does not wait for a reader), so the reader's open
        // returns at once; nothing is ever written.
        typing = open(fifo.c_str(), O_RDWR);
        in.open(fifo);
    }
    ~TutorialRaceSessionTest() override {
        // The input ends first, so the reader's thread is done with the stream when it goes; in
        // lockstep each frame waits for the reader to hand over that end.
        if (typing >= 0) close(typing);
        if (frontEnd) frontEnd->SetLockstep(true);
        for (int frame = 0; frontEnd && frame < 100 && !frontEnd->InputFinished(); ++frame) Frames(1);
        if (frontEnd) engine().DestroyImmediate(frontEnd->gameObject());
        GlobalData::UserProfile.reset();
    }

    void Type(const std::string& line) { frontEnd->Enqueue(line); }
    /// A frame, then what it handed to a worker (the race's loading, a save) is done before the
    /// next one, so every run sees the same frames however loaded the machine is.
    void Frame() {
        Frames(1);
        ASSERT_TRUE(DoInBackground::WaitForAll(60)) << "a worker still runs after a minute";
    }
    bool Shows(const std::string& part) const {
        return frontEnd && frontEnd->LastView().text.find(part) != std::string::npos;
    }
    /// The visible prompt, if one shows.
    static TutorialUi* Prompt() {
        for (engine::GameObject* object : engine::Engine::Current().AllObjects())
            if (auto* prompt = object->GetComponent<TutorialUi>(); prompt && prompt->visible() && !object->IsPendingDestroy())
                return prompt;
        return nullptr;
    }
    /// What a prompt names between its parentheses; none for a prompt that takes any touch.
    static std::string Named(TutorialUi& prompt) {
        const engine::ui::Text* text = engine::ui::LabelOf(prompt.gameObject());
        if (!text) return {};
        const auto open = text->text.rfind('('), close = text->text.rfind(')');
        return open == std::string::npos || close < open ? std::string() : text->text.substr(open + 1, close - open - 1);
    }

    UiController* ui = nullptr;
    TerminalFrontEnd* frontEnd = nullptr;
    int typing = -1;
    std::ifstream in;
    // A member, so the frames the teardown runs after a failed assertion still have somewhere to print.
    std::ostringstream out;
};

TEST_P(TutorialRaceSessionTest, EachPromptLetsGoAtOnePressOfTheButtonItNamesAndThePlayerWins) {
    ui->ShowScreen(ScreenType::CarClaim, std::string("hatch_gt:free"), false);
    frontEnd = &TerminalFrontEnd::Install(in, out);
    for (const char* line : {"1", "2", "1", "Next step", "3", "Next step", "3", "Race"}) Type(line);
    // The race loads partly on other threads; each frame waits for them, so this counts frames.
    for (int frame = 0; frame < 20000 && !(ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Race); ++frame)
        Frame();
    ASSERT_TRUE(ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Race);

    // At a player's pace: a third of a second after the prompt shows, one press, nothing else.
    constexpr int kThinkingFrames = 10, kLetGoFrames = 30;
    std::vector<std::string> answered;
    engine::GameObject* waiting = nullptr;
    int shownFor = 0;
    for (int frame = 0; frame < 30 * 240 && !Shows("[dialog] RaceWin") && !Shows("[dialog] RaceLoose"); ++frame) {
        Frame();
        TutorialUi* prompt = Prompt();
        if (!prompt) {
            waiting = nullptr;
            continue;
        }
        if (&prompt->gameObject() != waiting) {
            waiting = &prompt->gameObject();
            shownFor = 0;
        }
        ++shownFor;
        if (shownFor == kThinkingFrames) {
            const std::string name = Named(*prompt);
            answered.push_back(name);
            Type(name.empty() ? "tap" : name);
        }
        ASSERT_LT(shownFor, kThinkingFrames + kLetGoFrames)
            << "the prompt answered with \"" << answered.back() << "\" is still waiting";
    }
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_GE(answered.size(), 5u) << "the race shows its prompts";
    for (const std::string& name : answered) EXPECT_NE(name, "") << "each prompt names its control";
    ASSERT_TRUE(Shows("[dialog] RaceWin")) << "answered with:" << testing::PrintToString(answered) << "\n"
                                           << frontEnd->LastView().text;

    // The win dialog's way on leads through the post-race steps, which move the tutorial on.
    Type("Next");
    for (int frame = 0; frame < 20000 && GlobalData::UserProfile->UserProfileData->TutorialProgress == TutorialStage::FIRST_RACE;
         ++frame) {
        if (frame % 60 == 59 && frontEnd->PendingLines() == 0 && !frontEnd->LastView().pressables.empty()) Type("1");
        Frame();
    }
    EXPECT_NE(GlobalData::UserProfile->UserProfileData->TutorialProgress, TutorialStage::FIRST_RACE)
        << frontEnd->LastView().text;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialRaceSessionTest, testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace

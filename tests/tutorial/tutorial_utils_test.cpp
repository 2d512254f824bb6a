/** @file tutorial_utils_test.cpp The tutorial triggers' actions: slow motion and the prompts that freeze the race. */
#include <gtest/gtest.h>

#include "car/drive/car_input.h"
#include "common/globals_fixture.h"
#include "engine/time.h"
#include "tutorial/tutorial_templates.h"
#include "tutorial/tutorial_ui.h"
#include "tutorial/tutorial_utils.h"
#include "ui/ui_controller.h"

namespace {

// Runs trigger actions by their id and reads the outcome from the engine's time settings and from
// the prompts found in the scene. The playerInput hook supplies the test's own CarInput, so a test
// answers a prompt by setting fields on that object. A prompt needs frames to appear after Execute
// and more frames to be destroyed once hidden. Time scale and input flags carry over from one step
// to the next within a test.
class TutorialUtilsTest : public testing_support::GlobalsTest {
protected:
    TutorialUtilsTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        TutorialTemplates::RegisterPrompts();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        input = &engine().CreateObject("PlayerCar").AddComponent<CarInput>();
        TutorialUtils::Hooks().playerInput = [this] { return input; };
        Frames(1);
    }
    // Empties the hooks because the lambda in them refers to this fixture's input.
    ~TutorialUtilsTest() override { TutorialUtils::Hooks() = {}; }

    template <typename T>
    std::vector<T*> Prompts() {
        return engine().FindObjectsOfType<T>();
    }
    UiController* ui = nullptr;
    CarInput* input = nullptr;
};

TEST_F(TutorialUtilsTest, IdsWithoutAnActionDoNothing) {
    const float scale = engine::Time::TimeScale(), step = engine::Time::FixedDeltaTime();
    for (int id : {3, 44, 83, -1, 7, 1000}) TutorialUtils::Execute(id);
    Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), scale);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), step);
    EXPECT_TRUE(Prompts<TutorialUi>().empty());
}

TEST_F(TutorialUtilsTest, SlowMotionDividesAndMultipliesWhatItFinds) {
    const float scale = engine::Time::TimeScale(), step = engine::Time::FixedDeltaTime();
    TutorialUtils::Execute(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), scale / 3);
    TutorialUtils::Execute(4);
    EXPECT_EQ(engine::Time::TimeScale(), scale);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), step);
    // Slowdowns stack, as each divides the current values by 3: two in a row give a ninth of both
    // the scale and the fixed step.
    TutorialUtils::Execute(2);
    TutorialUtils::Execute(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), scale / 9);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), step / 9);
}

TEST_F(TutorialUtilsTest, APromptInSlowMotionFreezesTheRaceAndResumesToTheSlowedScale) {
    TutorialUtils::Execute(2);
    // Kept for the end of the test: the prompt must restore the scale it found, a third of the
    // usual one, and not plain 1.
    const float slowed = engine::Time::TimeScale();
    TutorialUtils::Execute(86);
    Frames(2);
    ASSERT_EQ(Prompts<NitroTutorial>().size(), 1u) << "86 shows the nitro prompt as 60 does";
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Frames(5);
    EXPECT_EQ(Prompts<NitroTutorial>().size(), 1u) << "it waits for the nitro";
    input->isNitro = true;
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), slowed);
    Frames(30);
    EXPECT_TRUE(Prompts<NitroTutorial>().empty()) << "gone once hidden";
}

TEST_F(TutorialUtilsTest, ALeftDriftPromptIgnoresARightDrift) {
    for (int id : {70, 82, 84}) {
        TutorialUtils::Execute(id);
        Frames(2);
        auto prompts = Prompts<DriftTutorial>();
        ASSERT_EQ(prompts.size(), 1u) << id;
        EXPECT_TRUE(prompts[0]->isLeft) << id;
        // The right flag stays set while the left one is raised, so only the left drift can be
        // what ends the prompt.
        input->isDriftRight = true;
        Frames(3);
        EXPECT_TRUE(prompts[0]->visible()) << id;
        input->isDriftLeft = true;
        Frames(1);
        EXPECT_FALSE(prompts[0]->visible()) << id;
        EXPECT_EQ(engine::Time::TimeScale(), 1) << id;
        // A flag left set could answer the next id's prompt at once, and the 30 frames let the
        // hidden prompt go so that the next search finds exactly one.
        input->isDriftLeft = input->isDriftRight = false;
        Frames(30);
    }
}

TEST_F(TutorialUtilsTest, AHoldPromptSetsBothDriftFlagsAndATurnPromptClearsThem) {
    TutorialUtils::Execute(81);
    Frames(2);
    // Negative steering is left and positive is right; this hold prompt waits for the right.
    input->steering = -1;
    Frames(2);
    EXPECT_FALSE(input->isDriftLeft) << "steering left does not release the right hold";
    input->steering = 1;
    Frames(1);
    EXPECT_TRUE(input->isDriftLeft && input->isDriftRight);
    Frames(30);
    // Both drift flags are still set from the hold, so the check after this prompt shows that
    // answering it cleared them.
    TutorialUtils::Execute(100);
    Frames(2);
    input->steering = -1;
    Frames(1);
    EXPECT_FALSE(input->isDriftLeft || input->isDriftRight);
}

}  // namespace

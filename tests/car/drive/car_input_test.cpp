/** @file car_input_test.cpp The driver input: the lock, the mode from the settings, replays and recording. */
#include "car/drive/car_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "car/drive/keyboard_input_module.h"
#include "car/drive/race_action_record_event.h"
#include "car/drive/set_active_input_event.h"
#include "car/drive/tilt_input_module.h"
#include "car/drive/touch_input_module.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/input.h"
#include "state/game_settings.h"
#include "state/global_data.h"

namespace {

using engine::Input;
using engine::KeyCode;

// Feeds simulated keys, touches and settings changes to a CarInput and checks the steering and
// nitro it reports. The fixture swaps the global settings for fresh ones in keyboard mode and
// gathers every recorded action from the EventManager bus. Tests create an input, unlock it
// through the bus event where the driver should steer, and run a frame after each key change so
// that it is read. Recorded actions are then fed to a second input as a replay.
class CarInputTest : public testing_support::EngineTest {
protected:
    // The old settings are kept first and put back by the destructor, so other tests see no
    // change. The mode must be set before Make, because a new input takes its module from the
    // settings.
    CarInputTest() {
        saved = GlobalData::GameSettings;
        GlobalData::GameSettings = std::make_shared<GameSettings>();
        GlobalData::GameSettings->InputMode = CarInputMode::Keyboard;
        EventManager::AddEventListener(RaceActionRecordEvent::ID, Events::EventHandler::Bind(this, &CarInputTest::OnRecord));
    }
    ~CarInputTest() override {
        EventManager::RemoveEventListener(RaceActionRecordEvent::ID, Events::EventHandler::Bind(this, &CarInputTest::OnRecord));
        GlobalData::GameSettings = saved;
    }
    void OnRecord(RaceActionRecordEvent& e) { recorded.push_back(e.Data); }
    // startsActive is set inside the BeginBuild and EndBuild pair, so the flag is in place before
    // the object's build is finished.
    CarInput& Make(bool startsActive = false) {
        auto& object = engine().CreateObject("car");
        engine().BeginBuild();
        CarInput& input = object.AddComponent<CarInput>();
        input.startsActive = startsActive;
        engine().EndBuild();
        return input;
    }
    // Goes over the bus and names no receiver, so it concerns every input that exists at the time.
    static void SetActive(bool active) {
        SetActiveInputEvent e(active);
        EventManager::DispatchEvent(e);
    }

    std::shared_ptr<GameSettings> saved;
    std::vector<RaceActionData> recorded;
};

TEST_F(CarInputTest, TheDriverSteersOnlyAfterTheInputIsReleased) {
    CarInput& input = Make();
    Input::SetKey(KeyCode::LeftArrow, true);
    Frames(1);
    EXPECT_FALSE(input.isLeft()) << "locked until \"SetActiveInput\" says true";
    SetActive(true);
    Frames(1);
    EXPECT_TRUE(input.isLeft());
    SetActive(false);
    // The keys now say right, yet a locked input neither follows them nor falls back to straight
    // ahead.
    Input::SetKey(KeyCode::LeftArrow, false);
    Input::SetKey(KeyCode::RightArrow, true);
    Frames(1);
    EXPECT_TRUE(input.isLeft()) << "locked again, it keeps what it had";
}

TEST_F(CarInputTest, AnInputThatStartsActiveStaysActive) {
    CarInput& input = Make(true);
    // An input that starts active ignores the lock, so the key below still steers.
    SetActive(false);
    Input::SetKey(KeyCode::RightArrow, true);
    Frames(1);
    EXPECT_TRUE(input.isRight());
}

TEST_F(CarInputTest, TheModeFollowsTheSettings) {
    CarInput& input = Make();
    EXPECT_NE(dynamic_cast<KeyboardInputModule*>(input.module()), nullptr);
    struct Case {
        CarInputMode mode;
        bool tilt, touch;
    };
    for (const Case& c : {Case{CarInputMode::AccelSteer_ButtonsND, true, false}, Case{CarInputMode::TouchFull, false, true},
                          Case{CarInputMode::Gamepad, false, false}, Case{CarInputMode::Keyboard, false, false}}) {
        // The settings are changed in place, and the event tells the input to look at them again.
        GlobalData::GameSettings->InputMode = c.mode;
        EventManager::DispatchEvent(GameSettings::CHANGED_EVENT);
        EXPECT_EQ(input.mode(), c.mode);
        // The module is asked for anew after each change, since a change of mode replaces it.
        // Gamepad must give neither tilt nor touch.
        EXPECT_EQ(dynamic_cast<TiltInputModule*>(input.module()) != nullptr, c.tilt);
        EXPECT_EQ(dynamic_cast<TouchInputModule*>(input.module()) != nullptr, c.touch);
    }
}

TEST_F(CarInputTest, TheRecordingInputSendsEachActionAndAReplayPlaysThemBack) {
    CarInput& player = Make();
    player.recordActions = true;
    SetActive(true);
    struct Step {
        float progress;
        KeyCode key;
        bool down;
    };
    // Each step changes one key and runs one frame, so it yields one action. At 0.4 the right
    // arrow is still held, so the steering has not changed and only Nitro is recorded.
    for (const Step& s : {Step{0.1f, KeyCode::LeftArrow, true}, Step{0.2f, KeyCode::LeftArrow, false},
                          Step{0.3f, KeyCode::RightArrow, true}, Step{0.4f, KeyCode::Space, true}}) {
        player.progress = s.progress;
        Input::SetKey(s.key, s.down);
        Frames(1);
    }
    const std::vector<RaceActionData> expected{
        {CarAction::SteerLeft, 0.1f}, {CarAction::SteerNone, 0.2f}, {CarAction::SteerRight, 0.3f}, {CarAction::Nitro, 0.4f}};
    EXPECT_EQ(recorded, expected);
    // Lets go of the keys, so whatever the ghost does below can only come from the replay.
    Input::SetKey(KeyCode::RightArrow, false);
    Input::SetKey(KeyCode::Space, false);

    CarInput& ghost = Make();
    // Writing and parsing the actions takes them through the replay file format as well.
    ghost.LoadReplayActions(RaceReplayFile::Parse(RaceReplayFile::Write(recorded), "recorded"));
    // The replay must play although the driver's input is locked.
    SetActive(false);
    std::vector<float> steering;
    // An action is due once progress reaches its mark: 0.05 lies before the first one, 0.1 meets
    // SteerLeft exactly, 0.25 is past SteerNone at 0.2, and 0.3 meets SteerRight.
    for (float progress : {0.05f, 0.1f, 0.25f, 0.3f}) {
        ghost.progress = progress;
        Frames(1);
        steering.push_back(ghost.steering);
    }
    EXPECT_EQ(steering, (std::vector<float>{0, -1, 0, 1}));
    EXPECT_FALSE(ghost.isNitro);
    // Progress jumps over the mark at 0.4, and the nitro still fires.
    ghost.progress = 0.5f;
    Frames(1);
    EXPECT_TRUE(ghost.isNitro);
}

TEST_F(CarInputTest, AMissingReplayIsLoggedAndTheCarDrivesOn) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogType, const std::string& text) { errors.push_back(text); });
    CarInput& input = Make();
    EXPECT_FALSE(input.LoadReplay("Replays/none/none/none"));
    // The sink writes to a local list, so it must be removed before that list goes out of scope.
    engine::Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Replays/none/none/none"), std::string::npos);
}

TEST_F(CarInputTest, ScreenHalvesSteerAndSwipesFireNitroAndDrift) {
    engine().device().screenWidth = 1000;
    engine().device().screenHeight = 500;  // a swipe is 40 pixels
    Input::SetMultiTouchEnabled(true);
    TouchInputModule touch;
    // The module stands alone here and no component updates it, so each frame is followed by an
    // update by hand.
    auto frame = [&] {
        Frames(1);
        touch.Update();
    };
    Input::SetTouch(0, 100, 300);
    frame();
    EXPECT_FLOAT_EQ(touch.steering, -1);
    Input::SetTouch(1, 900, 300);
    frame();
    EXPECT_FLOAT_EQ(touch.steering, 1) << "the latest finger wins";
    // The first finger is still down on the left half and takes the steering back.
    Input::RemoveTouch(1);
    frame();
    EXPECT_FLOAT_EQ(touch.steering, -1);
    Input::SetTouch(0, 100, 250);  // 50 pixels up
    frame();
    EXPECT_TRUE(touch.isNitro);
    EXPECT_FLOAT_EQ(touch.steering, 0) << "a swipe steers no more";
    Input::RemoveTouch(0);
    Input::SetTouch(2, 600, 300);
    frame();
    // 50 pixels across pass the swipe length while 10 in height do not, so this is a drift and not
    // nitro.
    Input::SetTouch(2, 650, 310);
    frame();
    EXPECT_TRUE(touch.isDriftRight);
    EXPECT_FALSE(touch.isDriftLeft);
    // Lifted fingers must leave the list, so only finger 2 remains.
    ASSERT_EQ(touch.touches().size(), 1u);
    EXPECT_EQ(touch.touches()[0].inputType, InputType::SwipeRight);
}

}  // namespace

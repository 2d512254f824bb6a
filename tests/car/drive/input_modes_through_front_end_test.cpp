/** @file input_modes_through_front_end_test.cpp Every input mode, typed at the front end, steers a car a lane left and back. */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "car/drive/car_input.h"
#include "car/drive/lane_steering.h"
#include "car/drive/pedal_button.h"
#include "car/drive/race_input_buttons.h"
#include "car/drive/set_active_input_event.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "ui/terminal/terminal_front_end.h"

namespace {

/// A fixture car: its input steers it over three lanes.
class LaneCar : public engine::Component {
public:
    // Must be set before the first tick, as FixedUpdate() uses it without a null check. The
    // fixture links it right after adding the component.
    CarInput* input = nullptr;
    // Starts in lane 1, the middle of the three, with offset 0. Lane 0 lies at -3.5 and lane 2 at
    // 3.5.
    LaneSteering lane{1, 0};

protected:
    void FixedUpdate() override { lane.Step({-3.5f, 0, 3.5f}, input->steering, 1, engine::Time::FixedDeltaTime()); }
};

// Sends each typed line the whole way: the front end turns it into engine input, CarInput turns
// that into steering, and LaneCar moves between lanes by it. Tests look only at the lane, the
// buttons and the front end's output.
class InputModesTest : public testing_support::EngineTest {
protected:
    InputModesTest() {
        saved = GlobalData::GameSettings;
        // Fresh settings for each test, as the tests overwrite the input mode. The shared ones are
        // kept in saved and put back by the destructor.
        GlobalData::GameSettings = std::make_shared<GameSettings>();
        frontEnd = &TerminalFrontEnd::Install(in, out);
        auto& object = engine().CreateObject("car");
        car = &object.AddComponent<LaneCar>();
        car->input = &object.AddComponent<CarInput>();
        engine::Input::SetMultiTouchEnabled(true);
    }
    ~InputModesTest() override {
        // The front end was given the two streams, which are members here and die before the base
        // class is torn down. It is destroyed first so that it cannot touch them afterwards.
        engine().DestroyImmediate(frontEnd->gameObject());
        GlobalData::GameSettings = saved;
    }
    // Ticks directly: the front end's empty input asks to quit, which only ends RunFixed.
    void TickUntil(const std::function<bool()>& done) {
        // Checks before the first tick, so a condition already met costs no time. It gives up
        // silently after 300 ticks, or 10 s, so each caller has to check the result itself.
        for (int i = 0; i < 300 && !done(); ++i) engine().Tick(1.0f / 30);
    }
    // Returns once the front end has taken the line, which does not yet mean that the car has
    // reacted. Callers wait for the effect separately.
    void Type(const std::string& line) {
        frontEnd->Enqueue(line);
        TickUntil([&] { return frontEnd->PendingLines() == 0; });
    }

    std::shared_ptr<GameSettings> saved;
    std::istringstream in;
    std::ostringstream out;
    TerminalFrontEnd* frontEnd = nullptr;
    LaneCar* car = nullptr;
};

TEST_F(InputModesTest, EachModeSteersOneLaneLeftAndBack) {
    struct Lines {
        const char *left, *stopLeft, *right, *stopRight;
    };
    const Lines keys{"key Left down", "key Left up", "key Right down", "key Right up"};
    // The level tilt plays the part of the key release: it ends the steering. Negative is left and
    // positive right, as on the lanes' axis.
    const Lines tilt{"tilt -0.5", "tilt 0", "tilt 0.5", "tilt 0"};
    // One finger near the left edge and one far to the right, each lifted before the next goes
    // down. The same two serve the touch, button and joystick modes.
    const Lines touch{"touch 0 100 500", "untouch 0", "touch 1 1800 500", "untouch 1"};
    struct Case {
        CarInputMode mode;
        Lines lines;
    };
    SetActiveInputEvent go(true);
    for (const Case& c : {Case{CarInputMode::Keyboard, keys}, Case{CarInputMode::Gamepad, keys},
                          Case{CarInputMode::AccelSteer_SwipeOneND, tilt}, Case{CarInputMode::AccelSteer_ButtonsND, tilt},
                          Case{CarInputMode::TouchFull, touch}, Case{CarInputMode::TouchSteer_SwipeOneND, touch},
                          Case{CarInputMode::ButtonsFull, touch}, Case{CarInputMode::ButtonsFull2, touch},
                          Case{CarInputMode::JoystickSteer_SwipeOneND, touch},
                          Case{CarInputMode::JoystickSteer_ButtonsND, touch}}) {
        SCOPED_TRACE(ToString(c.mode));
        // The event carries no mode, so the setting has to be written before it is sent.
        GlobalData::GameSettings->InputMode = c.mode;
        EventManager::DispatchEvent(GameSettings::CHANGED_EVENT);
        EventManager::DispatchEvent(go);
        // Back to the middle lane, so that a mode that failed halfway does not make the next one
        // fail too.
        car->lane = {1, 0};

        Type(c.lines.left);
        // Steering is let go as soon as the target lane changes, not when the car arrives. Held
        // longer, it could ask for a further lane, and on the way back there is one: lane 2.
        TickUntil([&] { return car->lane.lane == 0; });
        Type(c.lines.stopLeft);
        // The car glides over after the release. The exact comparison relies on it ending on the
        // lane's offset itself and not merely close to it.
        TickUntil([&] { return car->lane.offset == -3.5f; });
        EXPECT_EQ(car->lane.lane, 0);
        EXPECT_FLOAT_EQ(car->lane.offset, -3.5f);

        Type(c.lines.right);
        TickUntil([&] { return car->lane.lane == 1; });
        Type(c.lines.stopRight);
        TickUntil([&] { return car->lane.offset == 0; });
        EXPECT_EQ(car->lane.lane, 1);
        EXPECT_FLOAT_EQ(car->lane.offset, 0);
    }
    // A mistyped command would otherwise show only as a car that does not move. The output is
    // printed with the failure to name the line.
    EXPECT_EQ(out.str().find("Unknown"), std::string::npos) << out.str();
}

// Works a real button panel by name instead of by screen position. Left is typed with a capital
// and right without, so the lookup must accept both.
TEST_F(InputModesTest, TheDrivingButtonsAreHeldAndReleasedByName) {
    auto& canvas = engine().CreateObject("Hud");
    canvas.AddComponent<engine::ui::Canvas>();
    RaceInputButtons& panel = RaceInputButtons::Create(canvas);
    SetActiveInputEvent go(true);
    for (CarInputMode mode : {CarInputMode::ButtonsFull, CarInputMode::ButtonsFull2}) {
        SCOPED_TRACE(ToString(mode));
        GlobalData::GameSettings->InputMode = mode;
        EventManager::DispatchEvent(GameSettings::CHANGED_EVENT);
        EventManager::DispatchEvent(go);
        car->lane = {1, 0};

        Type("hold Left");
        // Checked straight after the line is taken, before any wait for the car, so a failure here
        // points to the button and not to the steering.
        EXPECT_TRUE(panel.left->isPressed);
        TickUntil([&] { return car->lane.lane == 0; });
        Type("release Left");
        EXPECT_FALSE(panel.left->isPressed);
        TickUntil([&] { return car->lane.offset == -3.5f; });
        EXPECT_EQ(car->lane.lane, 0);
        EXPECT_FLOAT_EQ(car->lane.offset, -3.5f);

        Type("hold right");
        TickUntil([&] { return car->lane.lane == 1; });
        Type("release right");
        TickUntil([&] { return car->lane.offset == 0; });
        EXPECT_EQ(car->lane.lane, 1);
        EXPECT_FLOAT_EQ(car->lane.offset, 0);
    }
    // Nitro and the drifts fire on a press in every buttons mode, beside any steering.
    for (CarInputMode mode : {CarInputMode::ButtonsFull, CarInputMode::AccelSteer_ButtonsND,
                              CarInputMode::JoystickSteer_ButtonsND}) {
        SCOPED_TRACE(ToString(mode));
        GlobalData::GameSettings->InputMode = mode;
        EventManager::DispatchEvent(GameSettings::CHANGED_EVENT);
        // Cleared for each mode, since a flag left from the previous one would satisfy the waits
        // below at once and hide a button that does nothing.
        car->input->isNitro = car->input->isDriftLeft = car->input->isDriftRight = false;
        Type("Nitro");
        TickUntil([&] { return car->input->isNitro; });
        EXPECT_TRUE(car->input->isNitro);
        Type("DriftRight");
        TickUntil([&] { return car->input->isDriftRight; });
        EXPECT_TRUE(car->input->isDriftRight);
        // The left drift must stay off, which shows that the name reached the one button and not
        // both.
        EXPECT_FALSE(car->input->isDriftLeft);
    }
    EXPECT_EQ(out.str().find("Unknown"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Nothing called"), std::string::npos) << out.str();
}

}  // namespace

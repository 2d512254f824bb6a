/** @file input_modules_test.cpp Keys and tilt as the driver input modules read them. */
#include <gtest/gtest.h>

#include "car/drive/joystick_input_module.h"
#include "car/drive/keyboard_debug_input_module.h"
#include "car/drive/keyboard_input_module.h"
#include "car/drive/tilt_input_module.h"
#include "common/engine_fixture.h"
#include "engine/input.h"

namespace {

using engine::Input;
using engine::KeyCode;

// Keyboard and keypad modules read the engine's shared input state, so their tests run on the
// engine fixture: a test sets keys, lets a frame pass and then updates its own local module by
// hand.
class InputModulesTest : public testing_support::EngineTest {
protected:
    template <typename M>
    void Frame(M& module) {
        // The frame runs between setting a key and reading it, so the module sees the key state of
        // that frame.
        Frames(1);
        module.Update();
    }
};

TEST_F(InputModulesTest, ArrowsSteerWhileHeldAndKeysRaiseTheFlags) {
    KeyboardInputModule keys;
    struct Step {
        KeyCode key;
        bool down;
        float steering;
    };
    // The keys carry over from one step to the next: left alone gives -1, left with right cancels
    // to 0, and letting go of left while right is still down gives 1.
    for (const Step& s : {Step{KeyCode::LeftArrow, true, -1}, Step{KeyCode::RightArrow, true, 0},
                          Step{KeyCode::LeftArrow, false, 1}, Step{KeyCode::RightArrow, false, 0}}) {
        Input::SetKey(s.key, s.down);
        Frame(keys);
        EXPECT_FLOAT_EQ(keys.steering, s.steering);
    }
    EXPECT_FALSE(keys.isNitro || keys.isDriftLeft || keys.isDriftRight);
    Input::Tap(KeyCode::Space);
    Input::Tap(KeyCode::A);
    Frame(keys);
    EXPECT_TRUE(keys.isNitro && keys.isDriftLeft);
    EXPECT_FALSE(keys.isDriftRight);
    keys.IgnoreSteering();
    EXPECT_FLOAT_EQ(keys.steering, 0);
}

TEST_F(InputModulesTest, TheKeypadSteersOnPressAndReleaseAndNeverClearsItsFlags) {
    KeyboardDebugInputModule pad;
    Input::SetKey(KeyCode::Keypad4, true);
    Frame(pad);
    EXPECT_FLOAT_EQ(pad.steering, -1);
    // No key changes in this frame. The steering is kept from the press and not worked out anew.
    Frame(pad);
    EXPECT_FLOAT_EQ(pad.steering, -1) << "held";
    Input::SetKey(KeyCode::Keypad4, false);
    Frame(pad);
    EXPECT_FLOAT_EQ(pad.steering, 0);
    Input::Tap(KeyCode::Keypad3);
    Input::Tap(KeyCode::Keypad8);
    Frame(pad);
    // The taps are over by this second frame, so flags that are still set were kept by the module.
    Frame(pad);
    EXPECT_TRUE(pad.isDriftRight && pad.isNitro) << "flags stay until the car takes them";
    Input::SetKey(KeyCode::Keypad6, true);
    // The frames pass without an Update, so the module misses the press of 6. With the steering
    // zeroed as well, the 1 below can come only from Reset.
    Frames(2);
    pad.steering = 0;
    pad.Reset();
    EXPECT_FLOAT_EQ(pad.steering, 1) << "a reset reads the held keypad key";
    Input::SetKey(KeyCode::Keypad4, true);
    Frames(1);
    pad.steering = 0;
    pad.Reset();
    EXPECT_FLOAT_EQ(pad.steering, 1) << "with 4 and 6 held, 6 is read last";
}

TEST_F(InputModulesTest, TiltHasADeadZoneAndAGain) {
    struct Case {
        // A tilt of 0.2 gives 0.2 * 0.95 * 2.5 = 0.475, while 0.9 would give 2.14 and is cut to 1.
        // A tilt of exactly 0.05 still belongs to the dead zone.
        float tilt, steering;
    };
    // The built-in settings: gain 2.5, dead zone 0.05.
    for (const Case& c : {Case{0, 0}, Case{0.05f, 0}, Case{-0.04f, 0}, Case{0.2f, 0.2f * 0.95f * 2.5f},
                          Case{-0.3f, -0.3f * 0.95f * 2.5f}, Case{0.9f, 1}, Case{-1, -1}})
        EXPECT_FLOAT_EQ(TiltInputModule::Steering(c.tilt, 2.5f, 0.05f), c.steering) << c.tilt;

    TiltInputModule tilt(2.5f, 0.05f);
    // The sideways tilt is the x component.
    Input::SetAcceleration({-0.3f, 0, -0.95f});
    tilt.Update();
    EXPECT_LT(tilt.steering, 0) << "tilted left steers left";
}

}  // namespace

TEST(JoystickInputModuleTest, TheStickSteersByTheFingersDistanceFromItsCentre) {
    struct Case {
        // The steering is (x - 150) / 100 held within -1 and 1: 100 gives -0.5, and 900 would give
        // 7.5 and becomes 1.
        float x, steering;
    };
    // A 1000-pixel screen: the stick at 150, full lock 100 pixels out.
    for (const Case& c : {Case{150, 0}, Case{100, -0.5f}, Case{50, -1}, Case{0, -1}, Case{200, 0.5f}, Case{900, 1}})
        EXPECT_FLOAT_EQ(JoystickInputModule::Steering(c.x, 1000), c.steering) << c.x;
    // A width of 0 leaves nothing to scale by, and the answer is straight ahead.
    EXPECT_FLOAT_EQ(JoystickInputModule::Steering(100, 0), 0) << "no screen";
}

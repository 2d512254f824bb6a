/** @file input_test.cpp Keys, touches and tilt, by the frame that sees each change. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/input.h"

namespace {

using engine::Input;
using engine::KeyCode;
using testing_support::EngineTest;

// Sets keys, touches, tilt and mouse state on the static Input class and checks what is readable
// before and after a frame. A key change waits for the next frame, which also decides its down and
// up edges. A finger is counted at once, but its phase and movement, and the pinch and twist drawn
// from them, are worked out by the frame. The tests therefore set state, run a frame, then read.
class InputTest : public EngineTest {};

TEST_F(InputTest, AHeldKeyIsPressedForOneFrameAndReleasedForOne) {
    struct Frame {
        bool held, down, up, any;
    };
    // Reads the four answers together, so each check describes a single moment.
    auto read = [] {
        return Frame{Input::GetKey(KeyCode::LeftArrow), Input::GetKeyDown(KeyCode::LeftArrow),
                     Input::GetKeyUp(KeyCode::LeftArrow), Input::AnyKey()};
    };
    // Compares field by field, so a failure names both the answer and the moment it was wrong.
    auto expect = [&](Frame want, const char* when) {
        const Frame got = read();
        EXPECT_EQ(got.held, want.held) << when;
        EXPECT_EQ(got.down, want.down) << when;
        EXPECT_EQ(got.up, want.up) << when;
        EXPECT_EQ(got.any, want.any) << when;
    };
    Frames(1);
    Input::SetKey(KeyCode::LeftArrow, true);
    expect({false, false, false, false}, "set, before the next frame");
    Frames(1);
    expect({true, true, false, true}, "the frame that sees the press");
    Frames(1);
    expect({true, false, false, true}, "held");
    Input::SetKey(KeyCode::LeftArrow, true);
    Frames(1);
    expect({true, false, false, true}, "setting it down again is no new press");
    Input::SetKey(KeyCode::LeftArrow, false);
    expect({true, false, false, true}, "let go, before the next frame");
    Frames(1);
    expect({false, false, true, false}, "the frame that sees the release");
    Frames(1);
    expect({false, false, false, false}, "up");

    // Press and release fall between two frames, so a single frame reports both edges, and AnyKey
    // counts the key even though it is already up.
    Input::Tap(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space) && Input::GetKeyUp(KeyCode::Space) && Input::AnyKey());
    EXPECT_TRUE(Input::AnyKeyDown());
    Frames(1);
    EXPECT_FALSE(Input::AnyKey() || Input::AnyKeyDown());
}

TEST_F(InputTest, KeysAreNamedForTypedLines) {
    // Letter case is ignored, but the whole name must match: "Lefty" is refused though it starts
    // with a valid name.
    EXPECT_EQ(engine::KeyFromName("left"), KeyCode::LeftArrow);
    EXPECT_EQ(engine::KeyFromName("KEYPAD4"), KeyCode::Keypad4);
    EXPECT_EQ(engine::KeyFromName("Space"), KeyCode::Space);
    EXPECT_FALSE(engine::KeyFromName("Lefty"));
    EXPECT_FALSE(engine::KeyFromName(""));
    // The name written for a key must read back as the same key.
    for (KeyCode key : {KeyCode::Escape, KeyCode::RightArrow, KeyCode::Keypad9, KeyCode::LeftShift})
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key);
}

TEST_F(InputTest, FingersKeepTheirIdsAndTheAccelerometerItsReading) {
    // The tests that put two fingers down switch this on first.
    Input::SetMultiTouchEnabled(true);
    Input::SetTouch(0, 120, 400);
    Input::SetTouch(3, 600, 400);
    Input::SetTouch(0, 130, 380);  // a move, not a new finger
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).x, 130);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_TRUE(Input::RemoveTouch(0));
    // The finger is already gone, so the second removal reports false.
    EXPECT_FALSE(Input::RemoveTouch(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    // The argument of GetTouch is a place in the list and not a finger id: with finger 0 gone,
    // finger 3 moves to place 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    EXPECT_FLOAT_EQ(Input::Acceleration().z, -1) << "lying flat";
    Input::SetAcceleration({-0.3f, 0, -0.95f});
    EXPECT_FLOAT_EQ(Input::Acceleration().x, -0.3f);

    Restart();
    EXPECT_EQ(Input::TouchCount(), 0) << "a new engine starts with no input";
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 0);
}

}  // namespace

namespace {

TEST_F(InputTest, AFingerOnTheScreenCountsAsAnyKey) {
    Frames(1);
    EXPECT_FALSE(Input::AnyKey());
    Input::SetTouch(3, 10, 20);
    // No frame runs in between: a finger counts as soon as it is set, unlike a key.
    EXPECT_TRUE(Input::AnyKey());
    Input::RemoveTouch(3);
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, ATouchBeginsMovesAndRestsByTheFrameThatSeesEachReport) {
    using engine::TouchPhase;
    Frames(1);
    Input::SetTouch(0, 500, 500);
    // A new finger has no earlier position, so its movement in this frame is zero.
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{0, 0}));
    Input::SetTouch(0, 560, 500);
    Input::SetTouch(0, 620, 490);  // two reports between frames make one movement
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the last frame's position: 500 to 620 across and 500 to 490 up, with the stop
    // at 560 not reported separately.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{120, -10}));
    // No report arrived since the last frame, so the finger rests and its movement returns to
    // zero.
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{0, 0}));
    EXPECT_TRUE(Input::EndedTouches().empty());
    ASSERT_TRUE(Input::RemoveTouch(0));
    // The finger leaves the list of touches when removed; the next frame lists it as ended, for
    // that frame only.
    Frames(1);
    ASSERT_EQ(Input::EndedTouches().size(), 1u);
    EXPECT_EQ(Input::EndedTouches()[0].phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_TRUE(Input::EndedTouches().empty());
    // A finger lifted that was never down moves nothing.
    EXPECT_FALSE(Input::RemoveTouch(3));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ThePinchIsThisFramesChangeOfTheDistanceBetweenTheFirstTwoFingers) {
    Input::SetMultiTouchEnabled(true);
    Input::SetTouch(0, 100, 300);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 0);  // one finger
    Input::SetTouch(1, 300, 300);
    Frames(1);
    // The fingers are 200 apart, but there was no distance in the frame before to compare with.
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 0);  // the second just came down
    Input::SetTouch(1, 400, 300);
    Frames(1);
    // The distance grew from 200 to 300.
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 100);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 0);  // neither moved
    Input::SetTouch(0, 150, 300);
    Input::SetTouch(1, 350, 300);
    Frames(1);
    // Both fingers moved 50 toward each other, so 300 became 200; closing in is negative.
    EXPECT_FLOAT_EQ(Input::PinchDelta(), -100);
}

TEST_F(InputTest, TheTwistIsThisFramesTurnOfTheLineThroughTheFirstTwoFingers) {
    Input::SetMultiTouchEnabled(true);
    Input::SetTouch(0, 500, 500);
    Input::SetTouch(1, 600, 500);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::TwistDelta(), 0);  // both just came down
    Input::SetTouch(1, 500, 600);
    Frames(1);
    // The second finger went from right of the first to straight above it, a quarter turn
    // counter-clockwise, which counts as positive.
    EXPECT_NEAR(Input::TwistDelta(), 90, 1e-3);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::TwistDelta(), 0);  // neither moved
    // From just above the half turn to just below it is a small turn, not nearly a whole one.
    Input::SetTouch(1, 400, 501);
    Frames(1);
    Input::SetTouch(1, 400, 499);
    Frames(1);
    // The line goes from about 179.43 to -179.43 degrees. The plain difference is near -358.85,
    // which wraps to 1.146.
    EXPECT_NEAR(Input::TwistDelta(), 1.146f, 1e-2);
    Input::RemoveTouch(1);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::TwistDelta(), 0);  // one finger
}

TEST_F(InputTest, MouseAxesAndButtonsReadWhatATestSets) {
    // An axis that was never set reads 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    Input::SetAxis("Mouse ScrollWheel", 0.5f);
    Input::SetMouseButton(0, true);
    // Axis and button values are readable at once, with no frame in between.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.5f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Input::SetMouseButton(0, false);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace


/** @file input_test.cpp Keys, touches and tilt, by the frame that sees each change. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/input.h"

namespace {

using engine::Input;
using engine::KeyCode;
using testing_support::EngineTest;

class InputTest : public EngineTest {};

TEST_F(InputTest, AHeldKeyIsPressedForOneFrameAndReleasedForOne) {
    struct Frame {
        bool held, down, up, any;
    };
    auto read = [] {
        return Frame{Input::GetKey(KeyCode::LeftArrow), Input::GetKeyDown(KeyCode::LeftArrow),
                     Input::GetKeyUp(KeyCode::LeftArrow), Input::AnyKey()};
    };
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

    Input::Tap(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space) && Input::GetKeyUp(KeyCode::Space) && Input::AnyKey());
    EXPECT_TRUE(Input::AnyKeyDown());
    Frames(1);
    EXPECT_FALSE(Input::AnyKey() || Input::AnyKeyDown());
}

TEST_F(InputTest, KeysAreNamedForTypedLines) {
    EXPECT_EQ(engine::KeyFromName("left"), KeyCode::LeftArrow);
    EXPECT_EQ(engine::KeyFromName("KEYPAD4"), KeyCode::Keypad4);
    EXPECT_EQ(engine::KeyFromName("Space"), KeyCode::Space);
    EXPECT_FALSE(engine::KeyFromName("Lefty"));
    EXPECT_FALSE(engine::KeyFromName(""));
    for (KeyCode key : {KeyCode::Escape, KeyCode::RightArrow, KeyCode::Keypad9, KeyCode::LeftShift})
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key);
}

TEST_F(InputTest, FingersKeepTheirIdsAndTheAccelerometerItsReading) {
    Input::SetMultiTouchEnabled(true);
    Input::SetTouch(0, 120, 400);
    Input::SetTouch(3, 600, 400);
    Input::SetTouch(0, 130, 380);  // a move, not a new finger
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).x, 130);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_TRUE(Input::RemoveTouch(0));
    EXPECT_FALSE(Input::RemoveTouch(0));
    ASSERT_EQ(Input::TouchCount(), 1);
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
    EXPECT_TRUE(Input::AnyKey());
    Input::RemoveTouch(3);
    EXPECT_FALSE(Input::AnyKey());
}

}  // namespace

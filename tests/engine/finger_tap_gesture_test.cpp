/** @file finger_tap_gesture_test.cpp Taps told apart from holds and drags, and where they lie. */
#include <gtest/gtest.h>

#include <vector>

#include "common/engine_fixture.h"
#include "engine/input.h"
#include "engine/ui/finger_tap_gesture.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace {

using namespace engine::ui;
using engine::ui::Vector2;
using testing_support::EngineTest;

// Feeds touches through Input and checks which of them the tap gesture reports, and whether they
// lay over the UI. The constructor sets up a canvas with a raycaster, a gesture component and a
// listener that stores each tap. Touch then plays one finger from down to up across frames, and
// the tests read `taps`.
class FingerTapTest : public EngineTest {
protected:
    FingerTapTest() {
        canvas = &engine().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        engine().CreateObject("Gestures").AddComponent<FingerTapGesture>();
        token = FingerTapGesture::AddTapListener([this](const FingerTap& tap) { taps.push_back(tap); });
    }
    // The listener captures this fixture, so it is removed before `taps` is destroyed.
    ~FingerTapTest() override { FingerTapGesture::RemoveTapListener(token); }

    /// Down at `from`, then each of `path` a frame apart, then up.
    void Touch(int finger, Vector2 from, std::vector<Vector2> path = {}, int heldFrames = 1) {
        engine::Input::SetTouch(finger, from.x, from.y);
        // A frame passes before any movement, so the gesture can see the finger where it came
        // down.
        Frames(heldFrames);
        for (Vector2 at : path) {
            engine::Input::SetTouch(finger, at.x, at.y);
            Frames(1);
        }
        engine::Input::RemoveTouch(finger);
        // The lift is noticed by a frame, so this one lets the tap arrive before Touch returns.
        Frames(1);
    }

    engine::GameObject* canvas = nullptr;
    FingerTapGesture::Token token = 0;
    std::vector<FingerTap> taps;
};

TEST_F(FingerTapTest, ADownAndUpSoonAndNearIsATapButAHoldOrADragIsNot) {
    // The finger moves about 10.8 units, still near enough for a tap, and the tap reports where it
    // was lifted.
    Touch(1, {10, 10}, {{20, 14}});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].fingerId, 1);
    EXPECT_EQ(taps[0].position, (Vector2{20, 14}));
    EXPECT_FALSE(taps[0].startedOverGui);
    EXPECT_FALSE(taps[0].isOverGui);

    // It never moves, so the time held is what rules it out.
    Touch(2, {10, 10}, {}, 12);  // 0.4 s
    // Start and end are the same point, so the 50 units it strayed on the way must be what counts.
    Touch(3, {10, 10}, {{60, 10}, {10, 10}});  // out and back
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(FingerTapTest, ATapSaysWhetherItBeganAndEndedOverTheUi) {
    Button& button = AddButton(*canvas, "Ok", "OK");
    const Rect rect = RectOf(button.gameObject());
    const Vector2 inside = rect.center();
    // The edge point is 2 inside the button and the outside point 10 beyond it. The 12 between
    // them is short enough to remain a tap while crossing the border.
    const Vector2 edge{rect.xMax - 2, inside.y};
    const Vector2 outside{rect.xMax + 10, inside.y};
    Touch(1, inside);
    Touch(2, edge, {outside});
    Touch(3, outside, {edge});
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_TRUE(taps[0].startedOverGui && taps[0].isOverGui);
    EXPECT_TRUE(taps[1].startedOverGui && !taps[1].isOverGui);
    EXPECT_TRUE(!taps[2].startedOverGui && taps[2].isOverGui);

    // The destructor removes the same token again later.
    FingerTapGesture::RemoveTapListener(token);
    Touch(4, {10, 10});
    EXPECT_EQ(taps.size(), 3u) << "a removed listener hears nothing";
}

}  // namespace

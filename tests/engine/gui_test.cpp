/** @file gui_test.cpp The immediate-mode pass: drawing order, windows, clicks and drags. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/gui.h"
#include "engine/input.h"

namespace {

using engine::Gui;
using engine::GuiRect;

// Draws a small window with the immediate-mode GUI and checks what a pass records and how input
// acts on it. Panel passes its rectangle to Window and stores what comes back, which carries a
// drag from one pass to the next. The tests set clicks or touches between frames, let the next
// frame's pass act on them, then read the panel or the last pass.
class Panel : public engine::GuiComponent {
public:
    GuiRect rect{10, 20, 150, 65};
    int clicks = 0;
    int lateUpdates = 0;
    // Stays at -1 until a pass has run, so a pass that came before LateUpdate would show as 0.
    int lateUpdatesAtPass = -1;
    bool drag = true;

protected:
    void LateUpdate() override { ++lateUpdates; }
    void OnGUI() override {
        lateUpdatesAtPass = lateUpdates;
        // The body runs inside this call, so its items are recorded ahead of the "Outside" label.
        rect = Gui::Window(0, rect, [this](int) {
            Gui::Label({0, 0, 150, 25}, "Inside");
            if (Gui::Button({0, 30, 100, 25}, "Press")) ++clicks;
            if (drag) Gui::DragWindow();
        });
        Gui::Label({5, 5, 100, 25}, "Outside");
    }
};

class GuiTest : public testing_support::EngineTest {
protected:
    // Created once the base fixture has built the engine, which owns the component; the reference
    // is valid while the object lives.
    Panel& panel = engine().CreateObject("Panel").AddComponent<Panel>();
};

TEST_F(GuiTest, APassRunsAfterLateUpdateAndRecordsItemsOnTheScreen) {
    Frames(1);
    EXPECT_EQ(panel.lateUpdatesAtPass, 1) << "the pass sees this frame's LateUpdate";
    const Gui::Pass& pass = Gui::LastPass();
    ASSERT_EQ(pass.windows.size(), 1u);
    EXPECT_EQ(pass.windows[0].rect, (GuiRect{10, 20, 150, 65}));
    ASSERT_EQ(pass.items.size(), 3u);
    EXPECT_EQ(pass.items[0].text, "Inside");
    EXPECT_EQ(pass.items[0].rect, (GuiRect{10, 20, 150, 25})) << "window contents lie relative to the window";
    EXPECT_EQ(pass.items[0].window, std::optional<std::size_t>(0));
    EXPECT_EQ(pass.items[1].kind, Gui::Item::Kind::Button);
    EXPECT_EQ(pass.items[2].text, "Outside");
    EXPECT_EQ(pass.items[2].window, std::nullopt);

    panel.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Gui::LastPass().items.empty()) << "a disabled component draws nothing";
    EXPECT_FALSE(Gui::Button({0, 0, 10, 10}, "Outside a pass")) << "outside a pass nothing is drawn";
}

TEST_F(GuiTest, AClickActsOnceOnTheButtonDrawnAtItsPlace) {
    Frames(1);
    // The number is an index into the last pass's items: 0 is the label, 1 the button, and 99 is
    // past the end.
    EXPECT_FALSE(Gui::Click(0)) << "a label is no button";
    EXPECT_FALSE(Gui::Click(99));
    // The click is held for the next pass, where the button's call returns true and the count goes
    // up.
    ASSERT_TRUE(Gui::Click(1));
    Frames(1);
    EXPECT_EQ(panel.clicks, 1);
    Frames(2);
    EXPECT_EQ(panel.clicks, 1) << "a click is for one pass";
}

TEST_F(GuiTest, ATouchLiftedOverAButtonClicksIt) {
    Frames(1);
    const float height = static_cast<float>(engine().device().screenHeight);
    // Touches count y from the bottom edge: the button lies at y 50 to 75 from the top.
    engine::Input::SetTouch(1, 20, height - 60);
    // The finger is seen down on the button in one frame and lifted in the next.
    Frames(1);
    engine::Input::RemoveTouch(1);
    Frames(1);
    EXPECT_EQ(panel.clicks, 1);
}

TEST_F(GuiTest, AFingerThatBeganOverADraggableWindowMovesIt) {
    Frames(1);
    const float height = static_cast<float>(engine().device().screenHeight);
    // At 100 across and 70 down, the finger is inside the window, which spans 10 to 160 by 20 to
    // 85.
    engine::Input::SetTouch(1, 100, height - 70);
    Frames(1);
    // Touch y grows upward, so the smaller y moves the window down: 10 + 30 and 20 + 20 give 40,
    // 40.
    engine::Input::SetTouch(1, 130, height - 90);  // 30 right, 20 down
    Frames(1);
    EXPECT_EQ(panel.rect, (GuiRect{40, 40, 150, 65}));
    engine::Input::RemoveTouch(1);
    Frames(1);
    engine::Input::SetTouch(2, 1000, height - 900);  // away from the window
    Frames(1);
    engine::Input::SetTouch(2, 1100, height - 900);
    Frames(1);
    EXPECT_EQ(panel.rect, (GuiRect{40, 40, 150, 65})) << "a finger that began elsewhere drags nothing";

    panel.drag = false;
    engine::Input::RemoveTouch(2);
    Frames(1);
    // This point is inside the moved window, which spans 40 to 190 by 40 to 105, so the absent
    // DragWindow call is what keeps it still.
    engine::Input::SetTouch(3, 60, height - 50);
    Frames(1);
    engine::Input::SetTouch(3, 90, height - 50);
    Frames(1);
    EXPECT_EQ(panel.rect, (GuiRect{40, 40, 150, 65})) << "without a drag area the window stays";
}

}  // namespace

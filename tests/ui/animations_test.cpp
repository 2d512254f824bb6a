/** @file animations_test.cpp Button pulse and close, the bottom panel slide and the marker flare. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/routine_utils.h"
#include "engine/ui/ui_builder.h"
#include "ui/splash_screen_controller.h"
#include "ui/widgets/bottom_panel_animation.h"
#include "ui/widgets/button_animation_controller.h"
#include "ui/widgets/marker_background_animated_controller.h"
#include "ui_fixture.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Plays the widget animations in frames of a hundredth of a second and compares scales and
// positions with the values expected at given moments. RunTo moves engine and clock forward
// together, and its argument is a time on that clock, not a duration. Components that read their
// settings on waking are added or switched on only after those settings are in place.
class AnimationsTest : public ui_testing::UiTest {
protected:
    static constexpr float kFrame = 0.01f;
    /// Runs frames until `seconds` have passed since `since` and gives the time then.
    float RunTo(float seconds) {
        // Half a frame of slack absorbs the rounding of the summed steps: 0.26 is reached after 26
        // frames whether the sum lands just under or just over it. A time already passed runs no
        // frame.
        while (clock + kFrame / 2 < seconds) {
            Frames(1, kFrame);
            clock += kFrame;
        }
        return clock;
    }
    // Counts only the frames run by RunTo; a test that calls Frames directly has to add them
    // itself.
    float clock = 0;
};

TEST_F(AnimationsTest, ButtonPopsInThenPulsesForEver) {
    GameObject& button = ui::AddButton(*ui->RegularParent(), "Play", "Play").gameObject();
    // Inactive while the component is added, so that startWithOpenAnimation is set before it
    // starts. On activation the scale is 0 before a single frame has run.
    button.SetActive(false);
    auto& animation = button.AddComponent<ButtonAnimationController>();
    animation.startWithOpenAnimation = true;
    button.SetActive(true);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 0);

    RunTo(0.125f);
    EXPECT_NEAR(button.transform().localScale.x, 0.5f, 0.05f);
    // The table covers the opening and more than one pulse: full size at 0.26, the peak at 0.77,
    // rest at 1.28 and the peak again at 1.79, a cycle of about 1.02 s.
    struct Case { float at; float scale; };
    // Each step of a routine that waits for another takes up to a frame more.
    for (const Case& c : std::vector<Case>{{0.26f, 1}, {0.51f, 1.1f}, {0.77f, 1.2f}, {1.02f, 1.1f},
                                           {1.28f, 1}, {1.79f, 1.2f}}) {
        RunTo(c.at);
        EXPECT_NEAR(button.transform().localScale.x, c.scale, 0.03f) << c.at;
        EXPECT_FLOAT_EQ(button.transform().localScale.y, button.transform().localScale.x);
        EXPECT_FLOAT_EQ(button.transform().localScale.z, 1);
    }
    // Still pulsing between the rest and the peak long after.
    RunTo(10);
    // Both start outside the range on the wrong side, so the first sample replaces them.
    float low = 2, high = 0;
    // The window of 1.2 s is longer than one cycle, so it meets both the rest and the peak.
    while (clock < 11.2f) {
        RunTo(clock + kFrame);
        low = std::min(low, button.transform().localScale.x);
        high = std::max(high, button.transform().localScale.x);
    }
    EXPECT_NEAR(low, 1, 1e-3);
    EXPECT_NEAR(high, 1.2f, 1e-3);
}

TEST_F(AnimationsTest, CloseShrinksToNothingAndEndsAfterItsDelay) {
    GameObject& button = ui::AddButton(*ui->RegularParent(), "Play", "Play").gameObject();
    auto& animation = button.AddComponent<ButtonAnimationController>();
    // Ends whatever the component started by itself, so a pulse cannot write the scale while the
    // closing shrinks it.
    animation.StopAllRoutines();
    bool ended = false;
    // The flag is set when the whole close routine ends, not when the button has vanished: the
    // scale is 0 by 0.26 s, but the end comes between 1.95 and 2.05 s.
    animation.StartRoutine(RoutineUtils::Then(animation.AnimateClose(), [&] { ended = true; }));
    RunTo(0.26f);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, 0);
    EXPECT_FLOAT_EQ(button.transform().localScale.z, 0) << "the last step sets all three axes";
    RunTo(1.95f);
    EXPECT_FALSE(ended);
    RunTo(2.05f);
    EXPECT_TRUE(ended);
}

TEST_F(AnimationsTest, BottomPanelWaitsForTheOverlayThenSlidesItemsInTurn) {
    RunTo(0.1f);
    ASSERT_TRUE(SplashScreenController::IsInstantiated());
    SplashScreenController::Instance()->ShowByTypeImmidiate(SplashScreenType::DEFAULT, true);
    ASSERT_TRUE(SplashScreenController::Instance()->IsActive());

    engine().BeginBuild();
    GameObject& panel = ui::AddPanel(*ui->RegularParent(), "BottomPanel");
    std::vector<ui::RectTransform*> items;
    for (int i = 0; i < 4; ++i) {
        auto* rect = ui::AddPanel(panel, "Item").GetComponent<ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.2f * i, 0};
        rect->pivot = {0.5f, 0.5f};
        // The offsets give an item 100 units high that rests at y 0, so half its height below is
        // -50.
        rect->offsetMin = {-40, -50};
        rect->offsetMax = {40, 50};
        items.push_back(rect);
    }
    panel.AddComponent<BottomPanelAnimation>();
    engine().EndBuild();
    for (auto* rect : items) EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -50) << "half its height below";

    // Half a second would be enough for all four slides, so items still at -50 prove that the
    // panel is waiting.
    RunTo(0.6f);
    for (auto* rect : items) EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -50) << "held behind the overlay";
    SplashScreenController::Instance()->HideImmidiately();
    // The panel gets one frame to notice that the overlay is gone, and the slides are timed from
    // there.
    Frames(1, kFrame);
    clock += kFrame;
    const float start = clock;

    // Each item follows 1 - cos(t / 0.18 x pi / 2), 0.03 s after the one before.
    RunTo(start + 0.09f + 0.09f);
    // The fourth item starts 3 x 0.03 = 0.09 s late and is halfway 0.09 s after that: -50 x cos(pi
    // / 4) is about -35.4. The tolerance of 3 units covers a late frame.
    const float expected = -50 * (1 - (1 - std::cos(0.5f * 1.570795f)));
    EXPECT_NEAR(items[3]->anchoredPosition().y, expected, 3) << "the fourth item halfway";
    EXPECT_GT(items[0]->anchoredPosition().y, items[1]->anchoredPosition().y) << "the first is further on";
    RunTo(start + 0.5f);
    // The curve's rounded quarter turn leaves a hair's breadth.
    for (auto* rect : items) EXPECT_NEAR(rect->anchoredPosition().y, 0, 1e-3) << "in place";
}

TEST_F(AnimationsTest, MarkerFlareSweepsAtOnceThenAfterEachPause) {
    GameObject& marker = ui::AddPanel(*ui->RegularParent(), "Marker");
    auto* rect = marker.GetComponent<ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    // The marker is 200 units wide and the flare 50, so the sweep runs from -25 to 225, half a
    // flare beyond either edge.
    rect->offsetMin = {-100, -20};
    rect->offsetMax = {100, 20};
    GameObject& flare = ui::AddPanel(marker, "Flare");
    auto* flareRect = flare.GetComponent<ui::RectTransform>();
    flareRect->anchorMin = flareRect->anchorMax = {0, 0.5f};
    flareRect->offsetMin = {-25, -20};
    flareRect->offsetMax = {25, 20};
    GameObject& highlight = ui::AddPanel(marker, "Highlight");
    highlight.SetActive(false);

    // Switched off until the three handles are set, because the component puts the flare in place
    // as soon as it is activated.
    marker.SetActive(false);
    auto& sweep = marker.AddComponent<MarkerBackgroundAnimatedController>();
    sweep.parent = marker.GetHandle();
    sweep.flare = flare.GetHandle();
    sweep.highlighter = highlight.GetHandle();
    marker.SetActive(true);
    EXPECT_FLOAT_EQ(flareRect->anchoredPosition().x, -25);

    RunTo(0.5f);
    EXPECT_TRUE(highlight.activeSelf());
    // The flare moves 150 units a second, so after half a second it is near 50.
    EXPECT_NEAR(flareRect->anchoredPosition().x, -25 + 150 * 0.5f, 2) << "the first sweep starts at once";
    // The sweep ends at 25 + 200, 250 units after its start: 1.67 s. Then 1.5 s of rest.
    RunTo(1.8f);
    EXPECT_FLOAT_EQ(flareRect->anchoredPosition().x, -25);
    RunTo(3.1f);
    EXPECT_FLOAT_EQ(flareRect->anchoredPosition().x, -25) << "resting";
    // The rest ends at about 1.67 + 1.5 = 3.17 s, so by now the second sweep has run for some 0.43
    // s and is near 40.
    RunTo(3.6f);
    EXPECT_GT(flareRect->anchoredPosition().x, 0);
}

}  // namespace

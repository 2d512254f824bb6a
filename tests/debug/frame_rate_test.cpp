/** @file frame_rate_test.cpp The frame-rate display's readings and the graph's points. */
#include <gtest/gtest.h>

#include <vector>

#include "debug/fps_graph_controller.h"
#include "debug/hud_fps.h"
#include "engine/gui.h"
#include "common/engine_fixture.h"

namespace {

TEST(HudFps, TheColourFollowsTheReadingsBands) {
    const engine::ui::Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    struct Case {
        float reading;
        bool isGreen, isRed;
    };
    // The cases sit on the edges: 30 and above is green, below 30 but above 10 is red, and 10 or
    // less is yellow.
    for (const Case& c : {Case{30, true, false}, Case{29.9f, false, true}, Case{10.1f, false, true}, Case{10, false, false},
                          Case{0, false, false}, Case{120, true, false}}) {
        const engine::ui::Color color = HUDFPS::ColorFor(c.reading);
        EXPECT_EQ(color == green, c.isGreen) << c.reading;
        EXPECT_EQ(color == red, c.isRed) << c.reading;
        if (!c.isGreen && !c.isRed) {
            // Red has no green part, so a strong one here rules out red, and the comparison above
            // has already ruled out pure green.
            EXPECT_GT(color.g, 0.5f) << c.reading << " is yellow";
        }
    }
}

TEST(HudFps, DecimalsAreKeptWithinZeroToTen) {
    EXPECT_EQ(HUDFPS::Format(59.84f, 1), "59.8");
    // The 15 is cut to 10 decimals, enough to show that the float nearest to 59.84 is slightly
    // larger. In the next case -2 is raised to 0, which rounds to a whole number.
    EXPECT_EQ(HUDFPS::Format(59.84f, 15), "59.8400001526");
    EXPECT_EQ(HUDFPS::Format(59.84f, -2), "60");
}

TEST(HudFps, AReadingIsTheMeanRateAndKeptOnlyWithHistory) {
    HUDFPS display;
    // accum is a sum of per-frame rates, so three frames at 60 give 180 and the reading is 180 / 3
    // = 60.
    display.accum = 3 * 60;
    display.frames = 3;
    display.FPS();
    EXPECT_EQ(display.sFPS, "60.0");
    EXPECT_TRUE(display.fpsHistory.empty());
    // Taking a reading empties both sums, so the next one averages only its own frames.
    EXPECT_EQ(display.frames, 0);
    EXPECT_EQ(display.accum, 0);
    display.keepHistory = true;
    display.accum = 20;
    display.frames = 1;
    display.FPS();
    EXPECT_EQ(display.fpsHistory, std::vector<float>{20});
}

TEST(FpsGraph, PointsSpreadOverTheAreaAndTopOutAtSixty) {
    // A margin of 20 on each side leaves 400 by 100. The step across is 400 / 4 values = 100, so
    // the last point stops at 320 and not at the right edge. Upwards 30 gives 20 + 100 * 30 / 60 =
    // 70, and 90 is held at the height of 60, which is 120.
    const auto points = FpsGraphController::Points({0, 30, 60, 90}, 440, 140);
    ASSERT_EQ(points.size(), 4u);
    const float xs[] = {20, 120, 220, 320};  // fractions 0, 0.25, 0.5 and 0.75 of 400
    const float ys[] = {20, 70, 120, 120};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(points[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(points[i].y, ys[i]) << i;
    }
    EXPECT_TRUE(FpsGraphController::Points({}, 440, 140).empty()) << "without history no points";
}

class HudFpsWindow : public testing_support::EngineTest {};

TEST_F(HudFpsWindow, TheReadingShowsInAWindowAtItsRectangleTintedOnlyWithUpdateColor) {
    auto& display = engine().CreateObject("HUDFPS").AddComponent<HUDFPS>();
    // 40 frames at 1/60 s are about 0.67 s, long enough for the first reading.
    Frames(40, 1.0f / 60);  // past the reading half a second in
    const engine::Gui::Pass& pass = engine::Gui::LastPass();
    ASSERT_EQ(pass.windows.size(), 1u);
    EXPECT_EQ(pass.windows[0].rect, (engine::GuiRect{0, 0, 150, 65}));
    EXPECT_TRUE(pass.windows[0].title.empty());
    ASSERT_EQ(pass.items.size(), 2u);
    EXPECT_EQ(pass.items[0].text, "CPU: 60.0 FPS");
    EXPECT_EQ(pass.items[1].text, "Graphics: 60.0 FPS");
    EXPECT_EQ(pass.items[1].rect, (engine::GuiRect{0, 25, 150, 65}));
    EXPECT_EQ(pass.items[0].color, (engine::Color{0, 1, 0, 1}));
    display.updateColor = false;
    // One frame is enough, because the tint is chosen at each drawing and does not wait for the
    // next reading.
    Frames(1, 1.0f / 60);
    EXPECT_EQ(engine::Gui::LastPass().items[0].color, engine::Color::White());
}

}  // namespace

/** @file hud_fps.cpp The frame-rate display: readings every `frequency` seconds in a draggable window, tinted by how good they are. */
#include "debug/hud_fps.h"

#include <algorithm>
#include <cstdio>

#include "core/extensions.h"
#include "engine/time.h"

// Measures the frame rate and shows it in a small window. Update adds up one rate per frame, and
// the repeating FPS call turns the sum into a mean, stores its text and color, and clears the sum
// for the next interval. OnGUI only draws what FPS stored last, so the text holds still between
// readings.
std::string HUDFPS::Format(float reading, int decimals) {
    char text[64];
    // The longest float has 39 digits before the point; with a sign, the point, ten decimals and
    // the terminator that is 52 bytes, which fits.
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 10), static_cast<double>(reading));
    return text;
}

engine::ui::Color HUDFPS::ColorFor(float reading) {
    if (reading >= 30) return {0, 1, 0, 1};
    if (reading > 10) return {1, 0, 0, 1};
    return {1, 0.92f, 0.016f, 1};
}

void HUDFPS::Start() {
    Extensions::InvokeRepeating(*this, &HUDFPS::FPS, 0, frequency);
}

void HUDFPS::OnDestroy() { Extensions::CancelInvoke(*this, &HUDFPS::FPS); }

void HUDFPS::Update() {
    const float step = engine::Time::UnscaledDeltaTime();
    // A step of zero would divide by zero below, so such a frame is not counted.
    if (step == 0) return;
    accum += engine::Time::TimeScale() / step;
    ++frames;
}

void HUDFPS::FPS() {
    // Before the first counted frame there is nothing to read.
    if (frames > 0) {
        // At time scale 1, steps of 0.02 and 0.04 s add 50 and 25, and the reading is 75 / 2 =
        // 37.5.
        const float reading = accum / static_cast<float>(frames);
        sFPS = Format(reading, nbDecimal);
        if (keepHistory) fpsHistory.push_back(reading);
        color = ColorFor(reading);
    }
    accum = 0;
    frames = 0;
}

void HUDFPS::OnGUI() {
    const engine::ui::Color shown = updateColor ? color : engine::ui::Color{1, 1, 1, 1};
    engine::Gui::color = {shown.r, shown.g, shown.b, shown.a};
    // The returned rectangle is stored so that a dragged window stays where it was put.
    startRect = engine::Gui::Window(0, startRect, [this](int) {
        engine::Gui::Label({0, 0, startRect.width, startRect.height}, "CPU: " + sFPS + " FPS");
        engine::Gui::Label({0, 25, startRect.width, startRect.height}, "Graphics: " + sFPS + " FPS");
        if (allowDrag) engine::Gui::DragWindow();
    });
}

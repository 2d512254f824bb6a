/** @file test_touch_controller.cpp A readout of the driving touches by finger, with an exit button. */
#include "debug/test_touch_controller.h"

#include <sstream>

#include "debug/test_scenes.h"
#include "engine/device.h"
#include "engine/engine.h"

namespace {

// Draws one rich-text label for each entry of `touches`, under a button that loads the exit scene.
// OnGUI reads the map on each pass and LabelOf composes the text with the two helpers here.
const char* NameOf(InputType type) {
    switch (type) {
    case InputType::None: return "None";
    case InputType::SwipeLeft: return "SwipeLeft";
    case InputType::SwipeRight: return "SwipeRight";
    case InputType::SwipeUp: return "SwipeUp";
    case InputType::SwipeDown: return "SwipeDown";
    case InputType::Left: return "Left";
    case InputType::Right: return "Right";
    case InputType::Ignore: return "Ignore";
    }
    return "None";
}

std::string Text(engine::Vector2 v) {
    // A local stream keeps the one-decimal format to this text: (12.34, 5) becomes "(12.3, 5.0)".
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << '(' << v.x << ", " << v.y << ')';
    return out.str();
}

}  // namespace

std::string TestTouchController::LabelOf(int id, const TouchData& touch) {
    return "<size=18><color=orange>Id: <b>" + std::to_string(id) + "</b></color>, InputType: <color=red>" +
           NameOf(touch.inputType) + "</color>, BeganPosition: " + Text(touch.beganPosition) +
           ", CurrentPosition: " + Text(touch.currentPosition) + "</size>";
}

void TestTouchController::OnGUI() {
    engine::Engine& engine = engine::Engine::Current();
    if (engine::Gui::Button({5, 5, 100, 25}, "<size=14><color=green>Exit</color></size>"))
        engine.LoadScene(TestScenes::ExitScene());
    // Leaves a margin of 5 on both sides.
    const auto width = static_cast<float>(engine.device().screenWidth) - 10;
    // The row follows the finger id, not the position in the map, so a label stays put when
    // another entry goes. Id 0 sits at 35, just below the button's end at 30, and id 2 at 95.
    for (const auto& [id, touch] : touches)
        engine::Gui::Label({5, static_cast<float>(id) * 30 + 35, width, 25}, LabelOf(id, touch));
}

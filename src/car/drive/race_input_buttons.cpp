/** @file race_input_buttons.cpp Building the driving buttons and finding the live panel. */
#include "car/drive/race_input_buttons.h"

#include <algorithm>
#include <vector>

#include "car/drive/pedal_button.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"

namespace {

// Builds the panel of five driving buttons, either directly under a parent or as a registered
// template, and tracks the panels that are enabled. Both ways go through `Build`, which creates
// the buttons and then stores their pointers in the component. Enabling and disabling a panel
// edits this shared list, and `Current` reads its last entry.
std::vector<RaceInputButtons*>& Live() {
    static std::vector<RaceInputButtons*> live;
    return live;
}

PedalButton& Pedal(engine::GameObject& panel, const char* name, const char* label, float x, float y) {
    engine::GameObject& object = engine::ui::AddPanel(panel, name);
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    // Both anchors sit on one point of the panel, so the offsets alone set the size: 180 by 120
    // units, centred on that point.
    rect->anchorMin = rect->anchorMax = {x, y};
    rect->offsetMin = {-90, -60};
    rect->offsetMax = {90, 60};
    object.AddComponent<engine::ui::Image>();
    auto& button = object.AddComponent<PedalButton>();
    engine::ui::AddLabel(object, "Label", label);
    return button;
}

RaceInputButtons& Build(engine::GameObject& panel) {
    auto* rect = panel.GetComponent<engine::ui::RectTransform>();
    // A template's root may come without a rectangle, and the anchors below need one.
    if (!rect) rect = &panel.AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = {0, 0};
    // The panel spans the parent's full width and 0.35 of its height; the button positions below
    // are fractions of this area.
    rect->anchorMax = {1, 0.35f};
    // Steering under the left thumb, nitro and the drifts under the right.
    PedalButton& left = Pedal(panel, RaceInputButtons::LEFT, "Left", 0.08f, 0.4f);
    PedalButton& right = Pedal(panel, RaceInputButtons::RIGHT, "Right", 0.22f, 0.4f);
    PedalButton& driftLeft = Pedal(panel, RaceInputButtons::DRIFT_LEFT, "Drift left", 0.72f, 0.4f);
    PedalButton& driftRight = Pedal(panel, RaceInputButtons::DRIFT_RIGHT, "Drift right", 0.92f, 0.4f);
    PedalButton& nitro = Pedal(panel, RaceInputButtons::NITRO, "Nitro", 0.82f, 0.8f);
    auto& buttons = panel.AddComponent<RaceInputButtons>();
    buttons.left = &left;
    buttons.right = &right;
    buttons.driftLeft = &driftLeft;
    buttons.driftRight = &driftRight;
    buttons.nitro = &nitro;
    return buttons;
}

}  // namespace

RaceInputButtons& RaceInputButtons::Create(engine::GameObject& parent) {
    return Build(engine::ui::AddPanel(parent, kPanelName));
}

void RaceInputButtons::RegisterTemplate() {
    engine::ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) { Build(root); });
}

// The newest panel wins, and when it is disabled the one enabled before it takes over again.
RaceInputButtons* RaceInputButtons::Current() { return Live().empty() ? nullptr : Live().back(); }

void RaceInputButtons::OnEnable() { Live().push_back(this); }

// Erases by value, so panels may be disabled in any order.
void RaceInputButtons::OnDisable() { std::erase(Live(), this); }

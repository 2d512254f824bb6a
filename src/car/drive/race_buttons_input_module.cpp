/** @file race_buttons_input_module.cpp The panel's buttons over a module. */
#include "car/drive/race_buttons_input_module.h"

#include "car/drive/pedal_button.h"
#include "car/drive/race_input_buttons.h"

namespace {
// Lays the live panel's buttons over an input module. Steering reads whether a button is held at
// this moment, while nitro and the drifts consume stored presses, so each is reported once.
bool Held(const PedalButton* b) { return b && b->isPressed; }
bool Pressed(PedalButton* b) { return b && b->TakePress(); }
}  // namespace

void RaceButtonsReader::Forget() {
    // Only the stored presses go; a finger still on a steering button keeps steering.
    if (auto* panel = RaceInputButtons::Current())
        for (PedalButton* b : {panel->left, panel->right, panel->driftLeft, panel->driftRight, panel->nitro})
            if (b) b->TakePress();
}

void RaceButtonsReader::Apply(CarInputModule& module) const {
    RaceInputButtons* panel = RaceInputButtons::Current();
    if (!panel) return;
    if (steerByButtons && (Held(panel->left) || Held(panel->right)))
        module.steering = static_cast<float>(Held(panel->right)) - static_cast<float>(Held(panel->left));
    // A press only raises the flag, so a request the module made itself survives.
    if (Pressed(panel->nitro)) module.isNitro = true;
    if (Pressed(panel->driftLeft)) module.isDriftLeft = true;
    if (Pressed(panel->driftRight)) module.isDriftRight = true;
}

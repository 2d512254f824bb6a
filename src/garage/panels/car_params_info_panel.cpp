/** @file car_params_info_panel.cpp Driving the nine bars in their order. */
#include "garage/panels/car_params_info_panel.h"

#include "car/drive/car_params.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/panels/car_parameter_dynamic_controller.h"

// Turns both car records into driving parameters once, then hands the same pair to the nine bars,
// which show the new car against the current one. The combo panel goes along for acceleration, top
// speed, gearbox, grip and nitro acceleration, and may be null. A bar whose handle is empty is
// skipped, so a partly wired panel still updates the rest.
void CarParamsInfoPanel::UpdateContext(const DataModel::CarData& carDataNew, const DataModel::CarData& carDataOriginal) {
    const CarParams n(carDataNew);
    const CarParams o(carDataOriginal);
    const UCardComboPanel* combo = comboPanel.Get();
    if (auto* bar = acceleration.Get()) bar->UpdateAcceleration(n, o, combo);
    if (auto* bar = maxSpeed.Get()) bar->UpdateMaxSpeed(n, o, combo);
    if (auto* bar = gearbox.Get()) bar->UpdateGearbox(n, o, combo);
    if (auto* bar = grip.Get()) bar->UpdateGrip(n, o, combo);
    if (auto* bar = control.Get()) bar->UpdateControl(n, o);
    if (auto* bar = nitroAcceleration.Get()) bar->UpdateNitroAcceleration(n, o, combo);
    if (auto* bar = nitroGeneration.Get()) bar->UpdateNitroGeneration(n, o);
    if (auto* bar = nitroTime.Get()) bar->UpdateNitroTime(n, o);
    if (auto* bar = collision.Get()) bar->UpdateCollision(n, o);
}

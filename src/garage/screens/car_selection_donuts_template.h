/** @file car_selection_donuts_template.h The template of the donuts car selection. */
#pragma once

namespace CarSelectionDonutsTemplate {
/// Registers "Ui/Screens/CarSelectionDonuts".
void Register();
}  // namespace CarSelectionDonutsTemplate

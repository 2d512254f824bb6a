/** @file car_claim_template.h The template of the car claim screen. */
#pragma once

namespace CarClaimTemplate {
/// Registers "Ui/Screens/CarClaim".
void Register();
}  // namespace CarClaimTemplate

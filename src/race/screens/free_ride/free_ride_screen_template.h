/** @file free_ride_screen_template.h The free ride screen's tree of labels and driving buttons. */
#pragma once

namespace FreeRideScreenTemplate {

/// Registers "Ui/Screens/RaceFreeRide", replacing its stand-in.
void Register();

}  // namespace FreeRideScreenTemplate

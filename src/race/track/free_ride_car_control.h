/** @file free_ride_car_control.h SEAM: the free-ride car's control, as far as the road's zones tell
 * it apart. */
#pragma once

#include "engine/component.h"

/// SEAM: stands in for the free ride's car control, which belongs with the driving model and is
/// not a race car control. Prizes are collected by it; checkpoints and traffic zones ignore it.
class FreeRideCarControl : public engine::Component {};

/** @file car_context_global.cpp Refreshing one car model's derived state. */
#include "garage/car_context_global.h"

void CarContextGlobal::UpdateProperties() {
    CanClaim = ClaimRule ? ClaimRule(*this) : false;
}

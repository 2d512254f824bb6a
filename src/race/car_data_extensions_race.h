/** @file car_data_extensions_race.h The rating of a race member, by the car rules' formula. */
#pragma once

#include "race/race_member.h"

namespace CarDataExtensions {

/// The player's member rates as its car; a bot by its parameters and coefficients. A member
/// without parameters is an error (std::logic_error "GET COG RACE MEMBER").
int GetCog(const RaceMember& member);

}  // namespace CarDataExtensions

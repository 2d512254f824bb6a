/** @file user_profile_extensions_validate.h The profile's repair against the configuration, and the first car. */
#pragma once

#include "profile/user_data.h"

namespace UserProfileExtensions {

/// Repairs the profile against the configuration, and wipes it when it is older than
/// "wipeGameClientVersion"; a wipe keeps the server identity and the social accounts.
void Validate(UserData& profile);
void Validate(UserData& profile, int clientVersion);

/// Gives the player the first car of the configuration, active.
void AddFirstCar(UserData& profile);

}  // namespace UserProfileExtensions

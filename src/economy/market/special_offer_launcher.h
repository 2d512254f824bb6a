/** @file special_offer_launcher.h Popping the live offers up when the player reaches the hub. */
#pragma once

namespace SpecialOfferLauncher {

/// True from the start of the process until the first `Initialize`.
inline bool isColdStart = true;

/// After a start every live offer pops up once; later visits only those never popped up.
void Initialize();

}  // namespace SpecialOfferLauncher

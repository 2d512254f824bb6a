/** @file held_crates_utils.h Crates and card prizes waiting in the profile, opened one at a time. */
#pragma once

#include <string>

#include "engine/routine.h"

namespace HeldCratesUtils {

/// Whether a held resource opens in the crate opening: a crate, or a card prize the prize entry
/// turns into a crate.
bool IsOpenable(const std::string& resourceId);

/// Opens every held crate one unit at a time and every held card prize whole, through the prize
/// entry (the current league, "held", "free"), each dialog awaited before the next. What opens
/// leaves the profile (source "crate", argument "held"); what cannot open stays held, logged once.
engine::Routine OpenAll();

}  // namespace HeldCratesUtils

/** @file crates_utils.h Prizes that may be crates: granted and shown in one step. */
#pragma once

#include <optional>
#include <string>

struct LeagueConfig;

namespace CratesUtils {

/// Grants the prize text ("id" or "id:amount") with `source` as the credit's source (argument
/// "na") and shows it in "Rewards". A crate or card prize (a resource of type "crate" or "card")
/// is credited as its own resource and waits in the profile: the crate opening belongs to the
/// crates, which do not open here yet. `league`, `price` and `money` are what that opening will
/// take. Returns "{id}_{amount}" of the first item granted; empty when the text does not read or
/// nobody is signed in.
std::string GenerateCratePrizeAndShowDialog(const std::string& prize, const LeagueConfig* league, const std::string& source,
                                            const std::string& price, const std::optional<std::string>& money = std::nullopt);

}  // namespace CratesUtils

/** @file crates_utils.h Prizes that may be crates: granted and shown in one step. */
#pragma once

#include <optional>
#include <string>

struct LeagueConfig;

namespace CratesUtils {

/// Grants the prize text ("id" or "id:amount") with `source` and `price` as the credit's
/// source and argument, and shows it in "Rewards". A crate is credited as its resource: the
/// crate opening belongs to the crates, which do not open here yet. `league` and `money` are
/// what that opening will take. False when the text does not read or nobody is signed in.
bool GenerateCratePrizeAndShowDialog(const std::string& prize, const LeagueConfig* league, const std::string& source,
                                     const std::string& price, const std::optional<std::string>& money = std::nullopt);

}  // namespace CratesUtils

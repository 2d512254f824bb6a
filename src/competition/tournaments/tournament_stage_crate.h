/** @file tournament_stage_crate.h The stage crate's opening in the crate opening dialog. */
#pragma once

#include <string>

struct LeagueCratesConfig;

namespace TournamentStageCrate {

/// Opens "LeagueCrateOpeningDialog" on the crate, which rolls, grants and saves its loot; false,
/// logged, when no dialog opens, so a stop that pays nothing is never silent.
bool Open(const LeagueCratesConfig& crate, const std::string& source, const std::string& price);

}  // namespace TournamentStageCrate

/** @file tournament_stage_crate.h The stage crate's opening in the crate opening dialog. */
#pragma once

#include <string>

struct LeagueCratesConfig;

namespace TournamentStageCrate {

/// Opens "LeagueCrateOpeningDialog" on the crate, which rolls, grants and saves its loot; logs
/// when no dialog opens, so a stop that pays nothing is never silent.
void Open(const LeagueCratesConfig& crate, const std::string& source, const std::string& price);

}  // namespace TournamentStageCrate

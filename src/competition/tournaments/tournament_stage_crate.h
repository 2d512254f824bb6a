/** @file tournament_stage_crate.h The stage crate's opening in the crate opening dialog. */
#pragma once

#include <string>

struct LeagueCratesConfig;

namespace TournamentStageCrate {

/// SEAM: CrateOpeningDialogController::Initialize(crate, source, price) on
/// "LeagueCrateOpeningDialog", which rolls and grants the loot. Until that dialog exists its
/// stand-in opens, titled with the crate's silver and cards, and grants nothing.
void Open(const LeagueCratesConfig& crate, const std::string& source, const std::string& price);

}  // namespace TournamentStageCrate

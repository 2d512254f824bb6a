/** @file tuning_prizes_panel_template.h The tuning track's list and its stage rows. */
#pragma once

#include "engine/game_object.h"

class TuningPrizesPanelController;

namespace TuningPrizesPanelTemplate {

/// "Ui/Panels/TuningPrizesItem", one stage row.
void Register();
/// A "Tuning" section under the parent: a scrolling list of the active car's stages.
TuningPrizesPanelController& Build(engine::GameObject& parent);

}  // namespace TuningPrizesPanelTemplate

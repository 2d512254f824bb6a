/** @file mission_buttons.h The sponsored missions on the race selection dialogs' five mission buttons. */
#pragma once

#include <memory>

#include "career/select_race_dialog_context.h"
#include "engine/routine.h"

namespace MissionButtons {

/// Brings the profile's missions up to date (or, with `regenerate`, draws them all anew), then
/// refreshes every mission button. Without a profile only the buttons refresh.
void Refresh(const SelectRaceDialogContext& context, bool regenerate);
/// Each mission button's timer, once a second, for as long as the routine runs.
engine::Routine Timers(std::shared_ptr<SelectRaceDialogContext> context);

}  // namespace MissionButtons

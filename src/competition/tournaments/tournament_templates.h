/** @file tournament_templates.h The tournament dialogs, their items, and the list's button rows. */
#pragma once

#include <memory>

#include "engine/game_object.h"

class SeriesTournamentButtonItemContext;

namespace TournamentTemplates {

void Register();
/// One row of the list: the button (named by the tournament's name) and its rules, prizes and
/// lock as text, bound to `button`.
engine::GameObject& ButtonRow(engine::GameObject& parent, const std::shared_ptr<SeriesTournamentButtonItemContext>& button);

}  // namespace TournamentTemplates

/** @file arena_templates.h Registers the arena button, the arena details screen and the new-league alert. */
#pragma once

namespace ArenaTemplates {

inline constexpr const char* kButtonTemplate = "Ui/Panels/ButtonArena";

void Register();

}  // namespace ArenaTemplates

/** @file garage_arena_template.h Registers "Ui/Screens/GarageArena": the garage with the league race's start button. */
#pragma once

namespace GarageArenaTemplate {

void Register();

}  // namespace GarageArenaTemplate

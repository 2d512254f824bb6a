/** @file championship_path_to_glory_templates.h The points track dialog, its step item and the points alert. */
#pragma once

namespace ChampionshipPathToGloryTemplates {

void Register();

}  // namespace ChampionshipPathToGloryTemplates

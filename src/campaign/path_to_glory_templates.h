/** @file path_to_glory_templates.h The league and player-level prize tracks as the terminal shows them. */
#pragma once

namespace PathToGloryTemplates {
void Register();
}

/** @file style_vinils_template.h The vinyl editor's screen template. */
#pragma once

namespace StyleVinilsTemplate {

/// Registers "Ui/Screens/StyleDecals".
void Register();

}  // namespace StyleVinilsTemplate

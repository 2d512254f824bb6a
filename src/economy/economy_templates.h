/** @file economy_templates.h The economy's dialog and panel trees: the currency alerts and the currency panel. */
#pragma once

namespace EconomyTemplates {

void Register();

}  // namespace EconomyTemplates

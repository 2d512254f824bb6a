/** @file chain_templates.h The trees of the championship and PvP entry chain: car selection, preparations, card selections and the championship result. */
#pragma once

namespace ChainTemplates {

void Register();

}  // namespace ChainTemplates

/** @file market_templates.h The market's dialog, its sections and tiles, the confirmation and the crate info. */
#pragma once

namespace MarketTemplates {

void Register();

}  // namespace MarketTemplates

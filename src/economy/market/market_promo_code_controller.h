/** @file market_promo_code_controller.h The promo-code field of the market. */
#pragma once

#include <string>

#include "engine/component.h"

/// Sits beside an input field and redeems what the player typed when the edit ends.
class MarketPromoCodeController : public engine::Component {
public:
    void CodeTextEditEnded(const std::string& text);
};

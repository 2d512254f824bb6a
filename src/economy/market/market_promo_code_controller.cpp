/** @file market_promo_code_controller.cpp Redeeming a typed code. */
#include "economy/market/market_promo_code_controller.h"

#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"

void MarketPromoCodeController::CodeTextEditEnded(const std::string& text) {
    if (const auto& user = GlobalData::UserProfile) UserProfileExtensions::CheckCode(*user, text);
}

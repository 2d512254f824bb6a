/** @file market_promo_code_controller.cpp Redeeming a typed code. */
#include "economy/market/market_promo_code_controller.h"

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "profile/user_data.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"

void MarketPromoCodeController::CodeTextEditEnded(const std::string& text) {
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    if (!user || !user->UserProfileData || !UserProfileExtensions::CheckCode(*user, text) || !config) return;
    // The code rule opens "Rewards" by name, below the economy: the prizes are shown from here.
    const int used = user->UserProfileData->Codes.empty() ? 0 : user->UserProfileData->Codes.back();
    for (const auto& code : config->Codes)
        if (code.id == used) {
            for (auto* rewards : engine::Engine::Current().FindObjectsOfType<RewardsController>())
                if (rewards->IsOpened() && rewards->Items().empty()) rewards->Initialize(ConfigurationsUtils::ParseResources(code.prize));
            break;
        }
}

/** @file bank_item_title_controller.cpp The bank title and its ads line. */
#include "economy/market/bank_item_title_controller.h"

#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "economy/market/bank_store_manager.h"
#include "economy/market/market_views.h"
#include "profile/user_data.h"

// Builds the bank section's title and adds a smaller line about ads when interstitials are enabled
// and the player is not in the paid group. The text is set once at the start and again on every
// market purchase, so a change of group shows without reopening.
void BankItemTitleController::Start() {
    listening_ = true;
    EventManager::AddEventListener(MarketPurchaseEvent::ID, Events::EventHandler::Bind(this, &BankItemTitleController::OnMarketPurchase));
    RefreshUI();
}

void BankItemTitleController::OnDestroy() {
    // The flag limits the removal to a listener that Start really added.
    if (listening_)
        EventManager::RemoveEventListener(MarketPurchaseEvent::ID,
                                          Events::EventHandler::Bind(this, &BankItemTitleController::OnMarketPurchase));
    listening_ = false;
}

void BankItemTitleController::RefreshUI() {
    std::string title = LocalizationManager::Get("gold_title");
    const auto& user = GlobalData::UserProfile;
    // Group is tested as a bit mask, so other bits set beside Paid do not matter. A missing
    // profile counts as not paid.
    const bool paid = user && user->UserProfileData &&
                      (static_cast<int>(user->UserProfileData->InterstitialAds.Group) &
                       static_cast<int>(DataModel::InterstitialAdsGroupTypes::Paid)) != 0;
    if (ConfigurationsExtensions::GetConstantBool("interstitialAdsEnabled", false) && !paid)
        title += "\n<size=60%><color=white>" + LocalizationManager::Get("bank_gold_category_ads_message") + "</color></size>";
    MarketViews::SetText(titleLabel, title);
}

/** @file card_currency_container.cpp Filling the currency card. */
#include "garage/cards/card_currency_container.h"

#include <string>

#include "config/resource_records.h"
#include "garage/cards/card_fields.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

using namespace CardFields;

// Fills the currency card in one pass from a resource row and the player's profile. The row is
// only read during the call and no pointer to it is kept.
void CardCurrencyContainer::UpdateWith(const ResourceConfig& resConfig) {
    SetText(TitleField, LocalizationManager::Get(resConfig.id));
    SetSprite(ImageBackgroundField, resConfig.imageBackground);
    SetSprite(ImageTypeField, resConfig.imageType);
    SetSprite(ImageIconField, resConfig.image);
    // A snapshot of the balance, 0 without a profile. The card listens to no event, so UpdateWith
    // has to run again for a changed balance to show.
    const int amount = GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, resConfig.id) : 0;
    SetText(TotalAmountField, std::to_string(amount));
    SetSprite(TotalAmountImageField, resConfig.imageType);
}

void CardCurrencyContainer::ChangeBottomPanelVisibility(bool _state) { Show(BottomPanelField, _state); }
void CardCurrencyContainer::ChangeTopPanelVisibility(bool _state) { Show(TopPanelField, _state); }

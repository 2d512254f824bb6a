/** @file bank_key_for_gold_controller.cpp The key-for-gold tile. */
#include "economy/market/bank_key_for_gold_controller.h"

#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Shows a fixed amount of one resource and sells it for another straight from the profile, without
// the store. A click checks the balance, moves both amounts and opens the rewards dialog.
void BankKeyForGoldController::UpdateInfo() {
    if (auto* view = mainItem.Get()) view->UpdateWith({idResource, static_cast<int>(resAmount)});
}

void BankKeyForGoldController::OnClick() {
    const auto& user = GlobalData::UserProfile;
    // A balance equal to the price is enough: 15 gold buys at 15 and leaves 0.
    if (!user || UserProfileExtensions::GetResource(*user, idPrice) < static_cast<int>(priceAmount)) return;
    UserProfileExtensions::AddResource(*user, idResource, static_cast<int>(resAmount), "market", "na");
    // The cast comes before the minus, since negating the unsigned 15 would wrap to a huge number.
    UserProfileExtensions::AddResource(*user, idPrice, -static_cast<int>(priceAmount), "market", idResource);
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize({{idResource, static_cast<int>(resAmount)}});
}

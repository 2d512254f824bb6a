/** @file ads_reward_bank_item_controller.cpp Gold for a video from the bank. */
#include "economy/market/ads_reward_bank_item_controller.h"

#include <any>
#include <memory>

#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "economy/ads_alert_controller.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Offers a resource in exchange for watching a video, up to a daily count. Start reads the amount
// from the constants and shows it, while a click runs Watch, which waits for the ads dialog and
// grants the prize only on a positive result. The counter in the profile decides whether the tile
// stays.
void AdsRewardBankItemController::Start() {
    prize = {"gold", ConfigurationsExtensions::GetConstantInt("rewardForAd")};
    UpdateAvailability();
    if (auto* view = reward.Get()) view->UpdateWith(prize);
}

void AdsRewardBankItemController::UpdateAvailability() {
    const auto& user = GlobalData::UserProfile;
    // Counts 0 to 2 keep the tile; the third video makes the count 3 and removes it.
    if (user && user->UserProfileData && user->UserProfileData->RewardedAdsTimesDay > kShownUpTo)
        engine::Engine::Current().Destroy(gameObject());
}

void AdsRewardBankItemController::WatchAdsForReward() { StartRoutine(Watch()); }

engine::Routine AdsRewardBankItemController::Watch() {
    UiController* ui = UiController::InstanceIfAny();
    auto* alert = ui ? ui->ShowDialog<AdsAlertController>(DialogNameConstants::ALERT_ADS) : nullptr;
    if (!alert) co_return;
    alert->Initialize(AdsTypes::RewardedVideo, AdsPlacementTypes::Undefined);
    auto result = std::make_shared<std::any>();
    co_yield alert->Wait(result);
    // The pointer form of any_cast gives null when no bool was stored, so a dialog that ends
    // without a result grants nothing.
    const bool* watched = std::any_cast<bool>(result.get());
    if (watched && *watched) GetResourcesForAdvertisement();
}

void AdsRewardBankItemController::GetResourcesForAdvertisement() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    // The count and the prize are both changed before SAVE_GAME goes out, so its listeners find
    // them together.
    ++user->UserProfileData->RewardedAdsTimesDay;
    UserProfileExtensions::AddResource(*user, prize, "ads", "na");
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("ADS_MARKER_UPDATE");
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS)) rewards->Initialize({prize});
    // Comes last because it may destroy this tile's own object.
    UpdateAvailability();
}

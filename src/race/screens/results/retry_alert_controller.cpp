/** @file retry_alert_controller.cpp Paying for a retry. */
#include "race/screens/results/retry_alert_controller.h"

#include <any>
#include <memory>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "core/utils/color_utils.h"
#include "economy/ads_alert_controller.h"
#include "engine/ui/graphic.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Sells a retry for gold or for a watched video, and closes with true only when one of the two
// went through. Awake reads the price that OnClickGold later checks and takes, and Initialize adds
// the text on the wins at stake. The video way runs as a routine, because it has to wait for a
// second alert to close.
void RetryAlertController::Awake() {
    priceGold = GlobalData::Configurations ? ConfigurationsExtensions::GetConstantInt("retry_race_price") : 0;
    if (auto* text = priceGoldText.Get()) {
        text->text = std::to_string(priceGold);
        if (GlobalData::Configurations)
            if (auto it = GlobalData::Configurations->Resources_dic.find("gold"); it != GlobalData::Configurations->Resources_dic.end())
                text->color = Utils::ColorUtils::HexToColorRGB(it->second->fontColor);
    }
}

void RetryAlertController::Initialize(int winsAtStake) {
    wins = winsAtStake;
    description = LocalizationManager::Get("retry_alert_description", {std::to_string(wins)});
    if (auto* text = descriptionText.Get()) text->text = description;
}

void RetryAlertController::OnClickGold() {
    const auto& user = GlobalData::UserProfile;
    // Holding exactly the price is enough; one gold less takes nothing and leaves the alert open.
    if (!user || UserProfileExtensions::GetResource(*user, "gold") < priceGold) return;
    UserProfileExtensions::RemoveResource(*user, "gold", priceGold, "na", "retry");
    // Sent after the gold is taken, so that the save holds the new balance.
    EventManager::DispatchEvent("SAVE_GAME");
    Close(true);
}

void RetryAlertController::OnClickAds() {
    StartRoutine(AdsRoutine());
}

engine::Routine RetryAlertController::AdsRoutine() {
    UiController* ui = UiController::Instance();
    auto* alert = ui ? ui->ShowDialog<AdsAlertController>(DialogNameConstants::ALERT_ADS) : nullptr;
    if (!alert) co_return;
    alert->Initialize(AdsTypes::RewardedVideo, AdsPlacementTypes::RetryRace);
    auto result = std::make_shared<std::any>();
    co_yield alert->Wait(result);
    // The pointer form of any_cast gives null for an empty result or another type, so an alert
    // closed without an answer counts as not watched.
    const bool* watched = std::any_cast<bool>(result.get());
    if (watched && *watched) Close(true);
}

/** @file championship_points_alert_controller.cpp The points alert's price and exchange. */
#include "competition/championship_points_alert_controller.h"

#include <cmath>
#include <string>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/utils/color_utils.h"
#include "economy/gold_alert_controller.h"
#include "economy/rewards_controller.h"
#include "economy/silver_alert_controller.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

constexpr const char* kPoints = "tournament_points";

void Colour(const engine::Handle<engine::ui::Text>& handle, const std::string& resource) {
    auto* text = handle.Get();
    const auto& config = GlobalData::Configurations;
    if (!text || !config) return;
    for (const auto& row : config->Resources)
        if (row.id == resource && !row.fontColor.empty()) text->color = Utils::ColorUtils::HexToColorRGB(row.fontColor);
}

}  // namespace

void ChampionshipPointsAlertController::Awake() {
    Colour(AmountText, kPoints);
    Colour(GoldText, "gold");
}

void ChampionshipPointsAlertController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &ChampionshipPointsAlertController::OnCloseAllDialogs));
}

void ChampionshipPointsAlertController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &ChampionshipPointsAlertController::OnCloseAllDialogs));
}

void ChampionshipPointsAlertController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void ChampionshipPointsAlertController::SetAmount(int value) {
    amount = value;
    invertPrice = ConfigurationsExtensions::GetConstantInt("goldForCups");
    fullPrice = invertPrice > 0 && amount > 0
                    ? static_cast<int>(std::ceil(static_cast<double>(amount) / static_cast<double>(invertPrice)))
                    : 0;
    if (auto* text = AmountText.Get()) text->text = std::to_string(amount);
    if (auto* text = GoldText.Get()) text->text = invertPrice > 0 && amount > 0 ? std::to_string(fullPrice) : std::string();
}

void ChampionshipPointsAlertController::OnNextBtnHandler() {
    if (invertPrice <= 0) {
        Console::Warning("[ChampionshipPointsAlert] \"goldForCups\" is " + std::to_string(invertPrice) +
                         ": no points are sold");
        return;
    }
    if (amount < 1) return;
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    UiController* ui = UiController::Instance();
    if (gold < fullPrice) {
        if (ui)
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD))
                alert->Initialize(fullPrice - gold);
        return;
    }
    UserProfileExtensions::AddResource(*user, "gold", -fullPrice, "na", kPoints);
    UserProfileExtensions::AddResource(*user, kPoints, amount, "na", "na");
    if (ui)
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize({DataModel::Constants::ResourceItem{kPoints, amount}});
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}

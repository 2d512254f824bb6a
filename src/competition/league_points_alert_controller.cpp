/** @file league_points_alert_controller.cpp The league points alert's price, purchase and template. */
#include "competition/league_points_alert_controller.h"

#include <memory>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/utils/color_utils.h"
#include "economy/gold_alert_controller.h"
#include "economy/rewards_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "engine/ui/ui_builder.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

constexpr std::string_view kPoints = DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS;

void Colour(const engine::Handle<engine::ui::Text>& handle, std::string_view resource) {
    auto* text = handle.Get();
    const auto& config = GlobalData::Configurations;
    if (!text || !config) return;
    for (const auto& row : config->Resources)
        if (row.id == resource && !row.fontColor.empty()) text->color = Utils::ColorUtils::HexToColorRGB(row.fontColor);
}

}  // namespace

void LeaguePointsAlertController::Awake() {
    Colour(AmountText, kPoints);
    Colour(GoldText, "gold");
}

void LeaguePointsAlertController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &LeaguePointsAlertController::OnCloseAllDialogs));
}

void LeaguePointsAlertController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &LeaguePointsAlertController::OnCloseAllDialogs));
}

void LeaguePointsAlertController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void LeaguePointsAlertController::SetAmount(int value) {
    amount = value;
    invertPrice = ConfigurationsExtensions::GetConstantInt("goldForCups");
    if (invertPrice < 1) {
        Console::Warning("[LeaguePointsAlertController] \"goldForCups\" is " + std::to_string(invertPrice) +
                         ": one league point a gold");
        invertPrice = 1;
    }
    // Rounded up in whole numbers: the quotient of two ints needs no floating point.
    fullPrice = amount / invertPrice + (amount % invertPrice > 0 ? 1 : 0);
    if (auto* text = AmountText.Get()) text->text = LocalizationManager::Get("league_points_alert_amount", {std::to_string(amount)});
    if (auto* text = GoldText.Get()) text->text = LocalizationManager::Get("league_points_alert_gold", {std::to_string(fullPrice)});
}

void LeaguePointsAlertController::Exchange() {
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    UiController* ui = UiController::Instance();
    if (gold < fullPrice) {
        if (ui)
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD)) alert->Initialize(fullPrice - gold);
        return;
    }
    const std::string points(kPoints);
    UserProfileExtensions::AddResource(*user, "gold", -fullPrice, "map", points);
    UserProfileExtensions::AddResource(*user, points, amount, "map", "na");
    if (ui)
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize({DataModel::Constants::ResourceItem{points, amount}});
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}

void LeaguePointsAlertController::RegisterTemplate() {
    namespace ui = engine::ui;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& alert = root.AddComponent<LeaguePointsAlertController>();
        const auto self = alert.GetHandle<LeaguePointsAlertController>();
        ui::AddBlocker(root);
        ui::AddLabel(root, "Title", "Buy league points");
        alert.AmountText = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
        alert.GoldText = ui::AddLabel(root, "Gold").GetHandle<ui::Text>();
        ui::AddButton(root, "Buy", "Buy").onClick.AddListener([self] {
            if (self) self->OnNextBtnHandler();
        });
        ui::AddButton(root, "Close", "Close").onClick.AddListener([self] {
            if (self) self->Close(false);
        });
    });
}

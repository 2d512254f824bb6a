/** @file game_templates.cpp The shell's wiring of every subsystem's templates into the UI framework. */
#include "app/game_templates.h"

#include <memory>
#include <string>

#include "campaign/campaign_templates.h"
#include "career/bars/bar_templates.h"
#include "career/splash_screen_tour.h"
#include "competition/competition_templates.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/economy_templates.h"
#include "economy/market/market_templates.h"
#include "economy/crate4keys_dialog.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/missions/ads_quest_dialog_controller.h"
#include "economy/missions/crate_missions_controller.h"
#include "economy/missions/skip_crate_missions_alert_controller.h"
#include "economy/market_controller.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/crate_card_links.h"
#include "garage/rules/car_utils.h"
#include "garage/screens/cars_list_template.h"
#include "race/race_start_hooks.h"
#include "race/screens/race_screen_templates.h"
#include "race/screens/results/results_templates.h"
#include "server/syncronization_dialog_controller.h"
#include "services/change_time_zone_controller.h"
#include "services/user_profile_controller.h"
#include "styling/vinyls/style_vinils_template.h"
#include "ui/default_templates.h"
#include "ui/dialog_close_controller.h"
#include "ui/settings/game_settings_controller.h"
#include "ui/settings/game_settings_view.h"
#include "ui/shell_builder.h"
#include "ui/stand_in_controllers.h"
#include "ui/stand_in_descriptions.h"

namespace GameTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

template <typename T, typename... Args>
auto Call(engine::Handle<T> self, void (T::*method)(Args...)) {
    return [self, method]() {
        if (self) (self.Get()->*method)();
    };
}

GameObject& Root(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    return root;
}

void UserProfileDialog(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<UserProfileController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "settings_title");
    GameObject& tab = ui::AddPanel(root, "SettingsTab");
    dialog.settingsTab = tab.GetHandle();
    if (GameObject* view = ResourcesManager::InstantiateTemplate(&tab, GameSettingsView::kPath))
        if (auto* settings = view->GetComponent<GameSettingsController>())
            dialog.settings = settings->GetHandle<GameSettingsController>();
    sb::Button(root, "Close", "close", Call(dialog.GetHandle<UserProfileController>(), &UserProfileController::OnCloseButtonHandler));
}

void SyncronizationDialog(GameObject& root) {
    Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<SyncronizationDialogContext>());
    auto& dialog = root.AddComponent<SyncronizationDialogController>();
    const auto self = dialog.GetHandle<SyncronizationDialogController>();
    ui::AddBlocker(root);
    sb::BoundLabel(root, "Left", "LeftText");
    sb::BoundLabel(root, "Right", "RightText");
    ui::AddButton(root, "Local", "Keep local").onClick.AddListener(Call(self, &SyncronizationDialogController::LeftButtonHandler));
    ui::AddButton(root, "Server", "Take server").onClick.AddListener(Call(self, &SyncronizationDialogController::RightButtonHandler));
}

void ChangeTimeZoneDialog(GameObject& root) {
    Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<ChangeTimeZoneContext>());
    auto& dialog = root.AddComponent<ChangeTimeZoneController>();
    for (int hours = ChangeTimeZoneController::kMinOffsetHours; hours <= ChangeTimeZoneController::kMaxOffsetHours; ++hours)
        dialog.dropdown.options.push_back((hours > 0 ? "+" : "") + std::to_string(hours));
    dialog.dropdown.value = -ChangeTimeZoneController::kMinOffsetHours;  // UTC until the profile's is found
    const auto self = dialog.GetHandle<ChangeTimeZoneController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "change_gmt_title");
    sb::BoundLabel(root, "Description", "Description");
    sb::BoundLabel(root, "Selected", "Selected", "UTC {0}");
    ui::AddButton(root, "West", "-1 h").onClick.AddListener([self] {
        if (self) self->Step(-1);
    });
    ui::AddButton(root, "East", "+1 h").onClick.AddListener([self] {
        if (self) self->Step(1);
    });
    sb::Button(root, "Apply", "change_gmt_apply", Call(self, &ChangeTimeZoneController::OnApplyGMTBtnHandler));
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer] {
        if (closer) closer->Close(false);
    });
}

void ChangeTimeZoneAlert(GameObject& root) {
    Root(root);
    auto& alert = root.AddComponent<ChangeTimeZoneAlertController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    alert.message = ui::AddLabel(root, "Message").GetHandle<ui::Text>();
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Ok", "ok", [closer] {
        if (closer) closer->Close(true);
    });
}

}  // namespace

void Register() {
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Syncronization", SyncronizationDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ChangeTimeZone", ChangeTimeZoneDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Alerts/ChangeTimeZoneAlert", ChangeTimeZoneAlert);
    BarTemplates::Register();
    ui::RegisterTemplateIfMissing("Ui/Dialogs/UserProfile", UserProfileDialog);
    CarsListTemplate::Register();
    CompetitionTemplates::Register();
    CampaignTemplates::Register();
    SplashScreenTourController::RegisterTemplate();
    RaceScreenTemplates::Register();
    ResultsTemplates::Register();
    RewardsController::RegisterTemplates();
    CrateOpeningDialogController::RegisterTemplates();
    CrateMissionsController::RegisterTemplates();
    SkipCrateMissionsAlertController::RegisterTemplates();
    AdsQuestDialogController::RegisterTemplates();
    Crate4KeysDialog::RegisterTemplates();
    EconomyTemplates::Register();
    MarketTemplates::Register();
    StyleVinilsTemplate::Register();
}

void Install() {
    DefaultTemplates::RegisterGameTemplates = Register;
    RewardsController::CheckBlueprintsForClaimCars = CarUtils::CheckBlueprintsForClaimCars;
    CrateCardLinks::Install();
    RaceStartHooks::Install();
}

}  // namespace GameTemplates

/** @file shell_templates.cpp Factories of the bars, the dialogs they open, the settings view's dialogs and the menu screen stand-ins. */
#include "ui/shell_templates.h"

#include <memory>
#include <string>

#include "campaign/campaign_templates.h"
#include "competition/competition_templates.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/market_controller.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/cars_list_template.h"
#include "server/syncronization_dialog_controller.h"
#include "services/change_time_zone_controller.h"
#include "services/user_profile_controller.h"
#include "ui/bars/navigation_panel_controller.h"
#include "ui/bars/top_panel_controller.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_controller.h"
#include "ui/settings/game_settings_controller.h"
#include "ui/settings/game_settings_race_controller.h"
#include "ui/settings/game_settings_view.h"
#include "ui/shell_builder.h"
#include "ui/stand_in_controllers.h"
#include "ui/stand_in_descriptions.h"
#include "ui/widgets/progress_bar.h"

namespace ShellTemplates {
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

void NavigationPanel(GameObject& root) {
    Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<NavigationPanelContext>());
    auto& bar = root.AddComponent<NavigationPanelController>();
    const auto self = bar.GetHandle<NavigationPanelController>();
    sb::BoundLabel(root, "Name", "Name");
    sb::BoundLabel(root, "Level", "Experience", "Level {0}");
    sb::BoundLabel(root, "Cars", "CarsCount", "Cars {0}");
    sb::BoundLabel(root, "Timer", "ProfileTimer");
    auto button = [&](const char* name, const char* key, void (NavigationPanelController::*handler)(),
                      engine::Handle<GameObject>& selection) {
        ui::Button& b = sb::Button(root, name, key, Call(self, handler));
        GameObject& image = ui::AddPanel(b.gameObject(), "Selected");
        image.SetActive(false);
        selection = image.GetHandle();
    };
    button("Races", "nav_races", &NavigationPanelController::MapButtonHandler, bar.racesButton);
    button("CarList", "nav_cars", &NavigationPanelController::SelectCarButtonHandler, bar.carListButton);
    // The garage badge (a car can take a star or be claimed) beside the button: a control's own
    // children are not read out.
    GameObject& badge = ui::AddLabel(root, "CarListMarker", "(!)").gameObject();
    sb::ShowWhile(root, badge, "CanUpgrade");
    button("Market", "nav_market", &NavigationPanelController::MarketButtonHandler, bar.marketButton);
    button("Missions", "nav_missions", &NavigationPanelController::DailyMissionsButtonHandler, bar.dailyMissionButton);
    button("Profile", "nav_profile", &NavigationPanelController::ProfileInfoButtonHandler, bar.profileButton);
}

void TopPanel(GameObject& root) {
    Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<TopPanelContext>());
    auto& bar = root.AddComponent<TopPanelController>();
    const auto self = bar.GetHandle<TopPanelController>();
    GameObject& progress = ui::AddPanel(root, "Experience");
    ui::AddImage(progress, "Track", false);
    GameObject& fill = ui::AddImage(progress, "Fill", false).gameObject();
    auto& simple = progress.AddComponent<ProgressBarSimple>();
    simple.Filler = fill.GetHandle();
    auto& percentage = progress.AddComponent<ProgressBarPercentageSetter>();
    percentage.path = "ExperienceProgress";
    percentage.target = simple.GetHandle<ProgressBar>();
    sb::BoundLabel(root, "Silver", "Silver", "Silver {0}");
    sb::BoundLabel(root, "Gold", "Gold", "Gold {0}");
    ui::AddButton(root, "SilverButton", "+ Silver").onClick.AddListener(Call(self, &TopPanelController::SilverHandler));
    ui::AddButton(root, "GoldButton", "+ Gold").onClick.AddListener(Call(self, &TopPanelController::GoldHandler));
}

void NewTopPanel(GameObject& root) {
    Root(root);
    auto& bar = root.AddComponent<NewTopPanelController>();
    const auto self = bar.GetHandle<NewTopPanelController>();
    GameObject& main = ui::AddPanel(root, "MainMenuButtons");
    GameObject& other = ui::AddPanel(root, "OtherScreensButtons");
    bar.mainMenuButtons = main.GetHandle();
    bar.otherScreensButtons = other.GetHandle();
    sb::Button(main, "Settings", "settings_title", Call(self, &NewTopPanelController::OnClickSettings));
    sb::Button(main, "Leaders", "top_leaders", Call(self, &NewTopPanelController::OnClickLeaders));
    sb::Button(main, "PathToGlory", "top_path_to_glory", Call(self, &NewTopPanelController::OnClickPlayerPathToGlory));
    sb::Button(other, "Return", "top_return", Call(self, &NewTopPanelController::OnClickReturn));
    sb::Button(other, "Home", "top_home", Call(self, &NewTopPanelController::OnClickHome));
    sb::Button(other, "Cards", "top_cards", Call(self, &NewTopPanelController::OnClickCards));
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

void SettingsRaceDialog(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<GameSettingsRaceController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "settings_title");
    GameObject& content = ui::AddPanel(root, "Content");
    dialog.settingsViewTemplate = GameSettingsView::kPath;
    dialog.contentParent = content.GetHandle();
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer] {
        if (closer) closer->Close(true);
    });
}

// Closing itself, a dialog of the navigation bar tells the bar to forget it.
void CloseAndTellTheBar(GameObject& root, bool result) {
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer, result] {
        if (closer) closer->Close(result);
        EventManager::DispatchEvent("NAVIGATION_PANEL_CLOSE_CURRENT");
    });
}

void MarketDialog(GameObject& root) {
    Root(root);
    root.AddComponent<MarketController>();
    root.AddComponent<ui::DataContext>(std::make_shared<StandInContext>());
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    ui::AddLabel(root, "Title", "Market (stand-in)");
    ui::AddLabel(root, "Description", StandInDescription("Market"));
    sb::BoundLabel(root, "Tab", "DataText");
    CloseAndTellTheBar(root, false);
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

// The server's error dialogs: "ok" closes with true (go on, or ask again); the close button,
// where there is one, closes with false (give up).
void NetworkErrorDialog(GameObject& root, const std::string& messageKey, bool withClose) {
    Root(root);
    root.AddComponent<DialogController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Message", messageKey);
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Ok", "ok", [closer] {
        if (closer) closer->Close(true);
    });
    if (withClose)
        sb::Button(root, "Close", "close", [closer] {
            if (closer) closer->Close(false);
        });
}

}  // namespace

// A hub screen of a subsystem not built yet, wearing the bars.
void MenuStandIn(engine::GameObject& root) {
    Root(root);
    auto self = root.AddComponent<StandInScreenController>().GetHandle<StandInScreenController>();
    root.AddComponent<ui::DataContext>(std::make_shared<StandInContext>());
    sb::BoundLabel(root, "Title", "Title");
    sb::BoundLabel(root, "Description", "Description");
    ui::AddButton(root, "Back", "Back").onClick.AddListener([self] {
        if (self) self->Back();
    });
    GameObject& bars = ui::AddPanel(root, "Bars");
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/TopPanel");
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/NewTopPanel");
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/NavigationPanel");
}

void Register() {
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Syncronization", SyncronizationDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ChangeTimeZone", ChangeTimeZoneDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Alerts/ChangeTimeZoneAlert", ChangeTimeZoneAlert);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ErrorInternetDisabled", [](GameObject& root) {
        NetworkErrorDialog(root, "ErrorInternetDisabled", false);
    });
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ErrorServerTimeout", [](GameObject& root) {
        NetworkErrorDialog(root, "ErrorServerTimeout", false);
    });
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ErrorServerTimeoutCloseButton", [](GameObject& root) {
        NetworkErrorDialog(root, "ErrorServerTimeout", true);
    });
    GameSettingsView::Register();
    ui::RegisterTemplateIfMissing("Ui/Panels/NavigationPanel", NavigationPanel);
    ui::RegisterTemplateIfMissing("Ui/Panels/TopPanel", TopPanel);
    ui::RegisterTemplateIfMissing("Ui/Panels/NewTopPanel", NewTopPanel);
    ui::RegisterTemplateIfMissing("Ui/Screens/Map", MenuStandIn);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/UserProfile", UserProfileDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/SettingsRace", SettingsRaceDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Market", MarketDialog);
    CarsListTemplate::Register();
    CompetitionTemplates::Register();
    CampaignTemplates::Register();
}

}  // namespace ShellTemplates

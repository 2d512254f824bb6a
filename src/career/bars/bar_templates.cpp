/** @file bar_templates.cpp Factories of the navigation bar, the resource bar and the button bar. */
#include "career/bars/bar_templates.h"

#include <memory>

#include "career/bars/navigation_panel_controller.h"
#include "career/bars/top_panel_controller.h"
#include "core/resources_manager.h"
#include "economy/currency_panel_controller.h"
#include "economy/market/starter_pack_dialog.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "ui/shell_builder.h"
#include "ui/widgets/progress_bar.h"

namespace BarTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the navigation bar, the resource bar and the button bar, and registers each builder under
// its panel path. A builder adds the controller first, gives it handles to the parts it has to
// reach later, and routes clicks to its methods through a handle. The navigation and resource bars
// also carry a data context, whose properties their labels and progress bar name as strings; the
// button bar has none and relies on its controller alone.
void NavigationPanel(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<NavigationPanelContext>());
    auto& bar = root.AddComponent<NavigationPanelController>();
    const auto self = bar.GetHandle<NavigationPanelController>();
    sb::BoundLabel(root, "Name", "Name");
    sb::BoundLabel(root, "Level", "Experience", "Level {0}");
    sb::BoundLabel(root, "Cars", "CarsCount", "Cars {0}");
    sb::BoundLabel(root, "Timer", "ProfileTimer");
    // Adds a button with a hidden "Selected" panel inside it and writes that panel's handle into
    // the given field. Fields such as racesButton therefore hold the highlight, not the button,
    // which is the highlight's parent.
    auto button = [&](const char* name, const char* key, void (NavigationPanelController::*handler)(),
                      engine::Handle<GameObject>& selection) {
        ui::Button& b = sb::Button(root, name, key, sb::Call(self, handler));
        GameObject& image = ui::AddPanel(b.gameObject(), "Selected");
        // Hidden at first, so no section looks chosen until the controller marks one.
        image.SetActive(false);
        selection = image.GetHandle();
    };
    button("Races", "nav_races", &NavigationPanelController::MapButtonHandler, bar.racesButton);
    button("CarList", "nav_cars", &NavigationPanelController::SelectCarButtonHandler, bar.carListButton);
    // The garage badge (a car can take a star or be claimed) beside the button: a control's own
    // children are not read out.
    GameObject& badge = ui::AddLabel(root, "CarListMarker", "(!)").gameObject();
    // The badge follows CanUpgrade through its binding, so the controller needs no handle to it.
    sb::ShowWhile(root, badge, "CanUpgrade");
    button("Market", "nav_market", &NavigationPanelController::MarketButtonHandler, bar.marketButton);
    // A closing offer pop-up flies to the market.
    if (GameObject* market = bar.marketButton ? bar.marketButton->parent() : nullptr)
        market->AddComponent<SpecialOfferDialogAnimationTarget>();
    button("Missions", "nav_missions", &NavigationPanelController::DailyMissionsButtonHandler, bar.dailyMissionButton);
    button("Profile", "nav_profile", &NavigationPanelController::ProfileInfoButtonHandler, bar.profileButton);
}

void TopPanel(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<TopPanelContext>());
    auto& bar = root.AddComponent<TopPanelController>();
    const auto self = bar.GetHandle<TopPanelController>();
    GameObject& progress = ui::AddPanel(root, "Experience");
    ui::AddImage(progress, "Track", false);
    GameObject& fill = ui::AddImage(progress, "Fill", false).gameObject();
    auto& simple = progress.AddComponent<ProgressBarSimple>();
    simple.Filler = fill.GetHandle();
    // Carries ExperienceProgress from the context to the bar, which applies it to the Fill image
    // set as its filler.
    auto& percentage = progress.AddComponent<ProgressBarPercentageSetter>();
    percentage.path = "ExperienceProgress";
    percentage.target = simple.GetHandle<ProgressBar>();
    // The currency panel is a separate template, so it must be registered by the time this builder
    // runs.
    ResourcesManager::InstantiateTemplate(&root, CurrencyPanelController::kTemplate);
    // This button and the next get their captions as plain text, where the buttons of the other
    // two bars are given a text key.
    ui::AddButton(root, "ExperienceButton", "Experience").onClick.AddListener(sb::Call(self, &TopPanelController::ExperienceHandler));
    ui::AddButton(root, "CarExperienceButton", "Car experience")
        .onClick.AddListener(sb::Call(self, &TopPanelController::ExperienceCarHandler));
}

void NewTopPanel(GameObject& root) {
    sb::Root(root);
    auto& bar = root.AddComponent<NewTopPanelController>();
    const auto self = bar.GetHandle<NewTopPanelController>();
    GameObject& main = ui::AddPanel(root, "MainMenuButtons");
    GameObject& other = ui::AddPanel(root, "OtherScreensButtons");
    // The buttons sit in two groups so that the controller can switch a whole set by one handle;
    // this builder hides neither.
    bar.mainMenuButtons = main.GetHandle();
    bar.otherScreensButtons = other.GetHandle();
    sb::Button(main, "Settings", "settings_title", sb::Call(self, &NewTopPanelController::OnClickSettings));
    sb::Button(main, "Leaders", "top_leaders", sb::Call(self, &NewTopPanelController::OnClickLeaders));
    sb::Button(main, "PathToGlory", "top_path_to_glory", sb::Call(self, &NewTopPanelController::OnClickPlayerPathToGlory));
    sb::Button(other, "Return", "top_return", sb::Call(self, &NewTopPanelController::OnClickReturn));
    sb::Button(other, "Home", "top_home", sb::Call(self, &NewTopPanelController::OnClickHome));
    sb::Button(other, "Cards", "top_cards", sb::Call(self, &NewTopPanelController::OnClickCards));
}

}  // namespace

void Register() {
    // A template already registered under one of these paths stays in place, so the earlier
    // registration wins and calling this again changes nothing. A replacement bar has to be
    // registered before this runs.
    ui::RegisterTemplateIfMissing("Ui/Panels/NavigationPanel", NavigationPanel);
    ui::RegisterTemplateIfMissing("Ui/Panels/TopPanel", TopPanel);
    ui::RegisterTemplateIfMissing("Ui/Panels/NewTopPanel", NewTopPanel);
}

}  // namespace BarTemplates

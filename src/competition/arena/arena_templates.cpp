/** @file arena_templates.cpp The trees of the arena button, the arena details screen and the new-league alert. */
#include "competition/arena/arena_templates.h"

#include <memory>

#include "competition/arena/arena_details_screen_controller.h"
#include "competition/arena/arena_info_small_panel.h"
#include "competition/arena/button_arena_controller.h"
#include "competition/arena/new_arena_alert_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/shell_builder.h"

namespace ArenaTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the widget trees for the arena button, the details screen and the new-league alert, and
// registers each under its path. Each builder adds its controller first, takes a handle to it and
// then creates the children, whose click handlers call back through that handle. Labels and bars
// that change at run time are stored in the controller's fields, which is how the controller
// reaches them.
void Button(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& button = root.AddComponent<ButtonArenaController>();
    const auto self = button.GetHandle<ButtonArenaController>();
    // The handler holds a handle instead of a reference, so a click that comes after the component
    // is gone does nothing.
    ui::AddButton(root, "Arena", "Arena").onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    button.subTitle = ui::AddLabel(root, "League").GetHandle<ui::Text>();
    button.progress = ui::AddFilledImage(root, "Progress").GetHandle<ui::Image>();
}

// Has no template path of its own: Details places it inside the screen. The component sits on the
// panel and handles its own click, so the screen's controller needs no link to it.
void InfoPanel(GameObject& parent) {
    GameObject& panel = ui::AddPanel(parent, "LeaguePanel");
    auto& info = panel.AddComponent<ArenaInfoSmallPanel>();
    const auto self = info.GetHandle<ArenaInfoSmallPanel>();
    ui::AddButton(panel, "League", "League").onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    info.arenaTitle = ui::AddLabel(panel, "Title").GetHandle<ui::Text>();
    info.arenaProgress = ui::AddFilledImage(panel, "Progress").GetHandle<ui::Image>();
}

void Details(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // A new view model for each built tree, so two instances share no bound values.
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& screen = root.AddComponent<ArenaDetailsScreenController>();
    const auto self = screen.GetHandle<ArenaDetailsScreenController>();
    ui::AddLabel(root, "Title", "Arena");
    InfoPanel(root);
    ui::AddButton(root, "Car list", "Car list").onClick.AddListener([self] {
        if (self) self->OnClickCarList();
    });
    ui::AddButton(root, "Return", "Return").onClick.AddListener([self] {
        if (self) self->OnClickReturn();
    });
}

void NewArenaAlert(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& alert = root.AddComponent<NewArenaAlertController>();
    const auto self = alert.GetHandle<NewArenaAlertController>();
    ui::AddBlocker(root);
    ui::AddLabel(root, "Header", "New league");
    alert.arenaTitle = ui::AddLabel(root, "League").GetHandle<ui::Text>();
    alert.cardPercentsText = ui::AddLabel(root, "Cards").GetHandle<ui::Text>();
    GameObject& coins = ui::AddPanel(root, "Coins");
    ui::AddLabel(coins, "Caption", "silver");
    // Only the percentage is stored; the caption beside it is fixed text that no field refers to.
    alert.coinPercentsText = ui::AddLabel(coins, "Percent").GetHandle<ui::Text>();
    sb::Button(root, "Close", "close", [self] {
        if (self) self->OnCloseBtnClickHabdler();
    });
}

}  // namespace

// Two paths come from the controllers' own kTemplatePath and the third from this namespace's
// header, so a path is changed there and not here.
void Register() {
    ui::RegisterTemplate(kButtonTemplate, Button);
    ui::RegisterTemplate(ArenaDetailsScreenController::kTemplatePath, Details);
    ui::RegisterTemplate(NewArenaAlertController::kTemplatePath, NewArenaAlert);
}

}  // namespace ArenaTemplates

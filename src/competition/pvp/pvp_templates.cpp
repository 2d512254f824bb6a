/** @file pvp_templates.cpp The trees of the PvP rivals dialog, its rival card and the hub's PvP button. */
#include <memory>

#include "competition/pvp/button_pvp_controller.h"
#include "competition/pvp/pvp_rival_item_controller.h"
#include "competition/pvp/pvp_rivals_dialog_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of the rival card, the dialog and the hub's button in code. Each builder
// adds its controller to the root, then the children, and puts handles to those the controller
// writes to or switches on and off into its fields. Clicks lead back to the controller through a
// handle. RegisterTemplates ties the builders to their paths, and the dialog's Show uses the
// card's path to make one card for each rival.
engine::Handle<ui::Text> Label(GameObject& parent, const std::string& name) {
    return ui::AddLabel(parent, name).GetHandle<ui::Text>();
}

void Card(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& card = root.AddComponent<PvpRivalItemController>();
    // Captured by the click instead of a reference, so a press after the card is destroyed does
    // nothing.
    const auto self = card.GetHandle<PvpRivalItemController>();
    // Named by slot, so a script presses the same card whatever the rival's nickname.
    ui::Button& open = ui::AddButton(root, "Rival", "");
    open.onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    // The object that Initialize renames from "Rival" to its numbered name.
    card.button = open.gameObject().GetHandle();
    // The button's own label carries the nickname. LabelOf is used unchecked, which relies on
    // AddButton having made a label even for an empty text.
    card.nickname = ui::LabelOf(open.gameObject())->GetHandle<ui::Text>();
    card.level = Label(root, "Level");
    card.avatar = ui::AddImage(root, "Avatar", false).GetHandle<ui::Image>();
    card.flag = Label(root, "Flag");
    GameObject& car = ui::AddPanel(root, "Car");
    card.carPicture = car.AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
    card.carModel = Label(car, "Model");
    card.carClass = Label(car, "Class");
    card.cog = Label(car, "Cog");
    card.stars = Label(car, "Stars");
    card.raceKind = Label(root, "RaceKind");
    GameObject& stake = ui::AddPanel(root, "Stake");
    card.rateIcon = ui::AddImage(stake, "Icon", false).GetHandle<ui::Image>();
    card.rateAmount = Label(stake, "Amount");
    card.rateResource = Label(stake, "Resource");
}

void Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<PvpRivalsDialogController>();
    const auto self = dialog.GetHandle<PvpRivalsDialogController>();
    ui::AddBlocker(root);
    ui::AddLabel(root, "Title", "PvP");
    GameObject& points = ui::AddPanel(root, "Points");
    ui::AddLabel(points, "Caption", "PvP points");
    dialog.pointsText = Label(points, "Value");
    GameObject& timer = ui::AddPanel(root, "Timer");
    // Show hides this panel and "Rivals" while it works; the points, the preloader and the buttons
    // lie outside both.
    dialog.timerPanel = timer.GetHandle();
    ui::AddLabel(timer, "Caption", "New rivals in");
    dialog.timerText = Label(timer, "Time");
    dialog.timerBar = ui::AddFilledImage(timer, "Bar").GetHandle<ui::Image>();
    GameObject& preloader = ui::AddPanel(root, "Preloader");
    sb::LocalizedLabel(preloader, "Text", "loading");
    dialog.preloader = preloader.GetHandle();
    GameObject& rivals = ui::AddPanel(root, "Rivals");
    // Left empty here. Show destroys every child before it adds the cards, so a fixed element
    // placed in it would not last.
    dialog.rivalsContainer = rivals.GetHandle();
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    // Works during loading too, as Show does not hide the buttons; RestartShow stops the build
    // under way first.
    ui::AddButton(buttons, "Refresh", "Refresh").onClick.AddListener([self] {
        if (self) self->OnClickRefresh();
    });
    ui::AddButton(buttons, "Map", "Map").onClick.AddListener([self] {
        if (self) self->OnClickToMap();
    });
}

void Button(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& button = root.AddComponent<ButtonPvpController>();
    const auto self = button.GetHandle<ButtonPvpController>();
    ui::AddButton(root, "PvP", "PvP").onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    button.subtitle = Label(root, "Tickets");
}

}  // namespace

// Registers the card and the hub's button along with the dialog, so this one call covers all
// three.
void PvpRivalsDialogController::RegisterTemplates() {
    ui::RegisterTemplate(PvpRivalItemController::kTemplatePath, Card);
    ui::RegisterTemplate(kTemplatePath, Dialog);
    ui::RegisterTemplate(ButtonPvpController::kTemplatePath, Button);
}

/** @file star_templates.cpp The next star's dialog, the blueprint offer and the level-up presentation. */
#include "garage/screens/star_templates.h"

#include <memory>
#include <string>

#include "economy/resource_container_updater.h"
#include "economy/resource_price_container.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/blueprints_alert_controller.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/cards/card_templates.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/screens/car_level_up_screen_controller.h"
#include "garage/screens/car_stars_upgrade_info_dialog_controller.h"
#include "ui/shell_builder.h"

namespace StarTemplates {

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of two dialogs and one full screen in code and registers each under a
// template path. A builder puts its controller on the root, then creates the visible parts and
// stores handles to them in the controller's fields, so the controller can fill them in later
// without searching by name. Buttons reach the controller through a handle captured by value,
// which is tested at each press. The stars dialog also carries a view model for its bound parts,
// while the other two rely on the stored handles alone.
template <typename Action>
ui::Button& Press(GameObject& parent, const std::string& name, Action action) {
    ui::Button& button = ui::AddButton(parent, name, name);
    button.onClick.AddListener(action);
    return button;
}

// The dimmer and the combo hint keep the returned handle in the screen controller. The cog panel
// and the star are called for the component alone and store their object's handle instead.
engine::Handle<ui::CanvasGroup> Group(GameObject& object) {
    return object.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
}

void StarsDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The bindings below name this context's properties as plain strings, so renaming a property
    // there is not caught by the compiler and has to be repeated here.
    root.AddComponent<ui::DataContext>(std::make_shared<CarStarsUpgradeInfoDialogContext>());
    ui::AddBlocker(root);
    auto& dialog = root.AddComponent<CarStarsUpgradeInfoDialogController>();
    // The button lambdas hold this handle rather than a reference to the controller, so a press
    // that comes after the controller is gone does nothing.
    const auto self = dialog.GetHandle<CarStarsUpgradeInfoDialogController>();
    ui::AddLabel(root, "Title", "Next star");
    GameObject& card = ui::AddPanel(root, "Blueprint");
    dialog.blueprintObject = CardTemplates::BuildBlueprint(card).GetHandle<CardBlueprintContainer>();
    GameObject& next = ui::AddPanel(root, "NextStar");
    // Price and experience are children of this panel and disappear with it when the property is
    // false. The card, the description and both buttons hang on the root and stay.
    sb::ShowWhile(root, next, "IsNotMaxStars");
    GameObject& priceView = ui::AddPanel(next, "Price");
    auto& price = priceView.AddComponent<ResourcePriceContainer>();
    price.typeImage = ui::AddImage(priceView, "Icon", false).GetHandle<ui::Image>();
    price.amount = ui::AddLabel(priceView, "Amount").GetHandle<ui::Text>();
    price.title = ui::AddLabel(priceView, "Currency").GetHandle<ui::Text>();
    auto& updater = priceView.AddComponent<ResourceContainerUpdater>();
    // The event name comes from the controller's own constant, so the updater and the controller
    // cannot drift apart in spelling.
    updater.eventName = CarStarsUpgradeInfoDialogController::kPriceEvent;
    updater.container = price.GetHandle<ResourcePriceContainer>();
    GameObject& xp = ui::AddPanel(next, "Experience");
    ui::AddLabel(xp, "Label", "player xp");
    dialog.xpText = ui::AddLabel(xp, "Amount").GetHandle<ui::Text>();
    sb::BoundLabel(root, "Description", "Description");
    Press(root, "Upgrade", [self] {
        if (self) self->OnClickUpgrade();
    });
    Press(root, "Close", [self] {
        if (self) self->Close(false);
    });
}

// There is no view model here: the missing count and the three price parts are reached only
// through the handles stored below, so a part left unassigned would have no other way to get its
// value.
void BlueprintsAlert(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    ui::AddBlocker(root);
    auto& alert = root.AddComponent<BlueprintsAlertController>();
    const auto self = alert.GetHandle<BlueprintsAlertController>();
    ui::AddLabel(root, "Title", "Not enough blueprints");
    GameObject& card = ui::AddPanel(root, "Blueprint");
    alert.blueprintObject = CardTemplates::BuildBlueprint(card).GetHandle<CardBlueprintContainer>();
    GameObject& need = ui::AddPanel(root, "Need");
    ui::AddLabel(need, "Label", "missing");
    alert.needCountText = ui::AddLabel(need, "Count").GetHandle<ui::Text>();
    GameObject& price = ui::AddPanel(root, "Price");
    ui::AddLabel(price, "Label", "price");
    alert.priceAmount = ui::AddLabel(price, "Amount").GetHandle<ui::Text>();
    alert.priceImage = ui::AddImage(price, "Currency", false).GetHandle<ui::Image>();
    alert.priceName = ui::AddLabel(price, "CurrencyName").GetHandle<ui::Text>();
    Press(root, "Buy", [self] {
        if (self) self->OnClickBuy();
    });
    Press(root, "Close", [self] {
        if (self) self->Close(false);
    });
}

void LevelUpScreen(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& screen = root.AddComponent<CarLevelUpScreenController>();
    const auto self = screen.GetHandle<CarLevelUpScreenController>();
    // The cog panel, the star's entry and the combo panel share one kind of animation. Only the
    // star's exit differs, using the flight.
    screen.cogPanelAnimationConfig = CarLevelUpScreenController::Appear();
    screen.starShowAnimationConfig = CarLevelUpScreenController::Appear();
    screen.starHideAnimationConfig = CarLevelUpScreenController::Flight();
    screen.comboPanelAnimationConfig = CarLevelUpScreenController::Appear();
    GameObject& dimmer = ui::AddPanel(root, "Dimmer");
    screen.blackPanel = Group(dimmer);
    GameObject& cog = ui::AddPanel(root, "CogPanel");
    Group(cog);
    screen.cogPanel = cog.GetHandle();
    screen.carClass = ui::AddImage(cog, "Class", false).GetHandle<ui::Image>();
    ui::AddLabel(cog, "Label", "rating");
    screen.cogText = ui::AddLabel(cog, "Cog").GetHandle<ui::Text>();
    GameObject& stars = ui::AddPanel(cog, "Stars");
    // The labels stand 40 apart in a row, at x = 0, 40, 80, 120 and 160, all at y = -60. They are
    // pushed in order, so stars[0] is "Star1" and stars[4] is "Star5"; the index is one less than
    // the number in the name.
    for (int k = 0; k < 5; ++k) {
        ui::Text& image = ui::AddLabel(stars, "Star" + std::to_string(k + 1), "-");
        image.gameObject().transform().localPosition = {static_cast<float>(k) * 40, -60, 0};
        screen.stars.push_back(image.GetHandle<ui::Text>());
    }
    GameObject& start = ui::AddPanel(root, "StarStart");
    // This panel has no content and serves as a position marker, 200 above its parent's origin.
    start.transform().localPosition = {0, 200, 0};
    screen.starStartPosition = start.GetHandle();
    GameObject& star = ui::AddPanel(root, "Star");
    Group(star);
    ui::AddLabel(star, "Label", "* new star *");
    screen.star = star.GetHandle();
    GameObject& comboHolder = ui::AddPanel(root, "Combo");
    screen.combo = CardTemplates::BuildComboPanel(comboHolder).GetHandle<UCardComboPanel>();
    // The hint lies inside the combo holder but has its own group, so it can fade separately from
    // the combo panel while still moving and hiding with the holder.
    GameObject& hint = ui::AddPanel(comboHolder, "ComboHint");
    ui::AddLabel(hint, "Label", "install cards of these brands for the bonus");
    screen.comboHint = Group(hint);
    GameObject& back = ui::AddPanel(root, "ReturnButton");
    Press(back, "Return", [self] {
        if (self) self->OnClickReturn();
    });
    // The stored handle is the enclosing panel, not the button "Return" inside it, so switching
    // the panel off takes the button along.
    screen.returnButton = back.GetHandle();
}

}  // namespace

void Register() {
    // The prefix is made a std::string because two character pointers cannot be joined with +. The
    // controllers' kName holds the rest of the path, including any subfolder.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + CarStarsUpgradeInfoDialogController::kName, StarsDialog);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + BlueprintsAlertController::kName, BlueprintsAlert);
    ui::RegisterTemplate(CarLevelUpScreenController::kTemplatePath, LevelUpScreen);
}

}  // namespace StarTemplates

/** @file garage_templates.cpp The garage's controls, kept to the edges so the middle is the 3D view. */
#include "garage/screens/garage_templates.h"

#include <memory>
#include <string>

#include "economy/resource_price_container.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/cards/card_templates.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/panels/car_info_panel_controller.h"
#include "garage/panels/car_list_panel.h"
#include "garage/panels/car_params_info_panel.h"
#include "garage/panels/panel_templates.h"
#include "garage/screens/cards_inventory_dialog_controller.h"
#include "garage/screens/cars_list_template.h"
#include "garage/screens/confirm_buy_car_alert_controller.h"
#include "garage/screens/garage_screen_controller.h"
#include "garage/screens/restore_fuel_controller.h"
#include "garage/screens/restore_health_controller.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/plain_alert.h"
#include "ui/shell_builder.h"
#include "ui/widgets/active_setters.h"
#include "ui/widgets/progress_bar.h"

namespace GarageTemplates {

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of the garage screen, its fuel and repair dialogs and the buy-car alert,
// and registers them under template paths. The screen and the two restore dialogs get a view model
// on the root first, then a controller, which is handed handles to the panels it drives. Values
// reach the labels by property name through bindings, while presses go the other way, through
// listeners that call controller methods. The listeners keep handles instead of pointers, so a
// press after the controller has gone does nothing. Register must run before a path is used.
GameObject& Strip(GameObject& parent, const std::string& name, ui::Vector2 min, ui::Vector2 max) {
    GameObject& panel = ui::AddPanel(parent, name);
    auto* rect = panel.GetComponent<ui::RectTransform>();
    // Anchors are fractions of the parent, with y growing upwards: {0.2, 0.85} to {0.8, 1} is the
    // middle 60% of the width and the top 15% of the height. The strips below share out the edges
    // this way, so moving one bound means checking its neighbours.
    rect->anchorMin = min;
    rect->anchorMax = max;
    return panel;
}

// The label serves as both the object's name and its text. The method is a pointer to a
// GarageScreenController member that takes no arguments, and the listener copies it together with
// the handle, so neither depends on this call's locals.
template <typename Method>
ui::Button& Press(GameObject& parent, const std::string& label, engine::Handle<GarageScreenController> screen, Method method) {
    ui::Button& button = ui::AddButton(parent, label, label);
    button.onClick.AddListener([screen, method] {
        if (screen) (screen.Get()->*method)();
    });
    return button;
}

/// Pressable only while the bound bool holds.
void PressableWhile(ui::Button& button, const std::string& path) {
    // The setter sits on the button's own object and finds its bool by property name, so the path
    // has to match a name in the screen's view model exactly; the compiler cannot check it.
    auto& setter = button.gameObject().AddComponent<SelectableInteractableSetterWithInvert>();
    setter.path = path;
    setter.target = button.GetHandle<ui::Selectable>();
}

// Both registered garage templates and BuildScreen go through here, so a change to this tree shows
// up in each of them.
void Screen(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<GarageScreenContext>());
    auto& garage = root.AddComponent<GarageScreenController>();
    // One handle is taken here and copied into the listener of each button below.
    const auto self = garage.GetHandle<GarageScreenController>();

    GameObject& normal = ui::AddPanel(root, "NormalMode");
    // The strips that follow are children of this panel, so its one CanvasGroup fades them
    // together and turns their presses on or off together.
    garage.normalModePanel = normal.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();

    GameObject& title = Strip(normal, "Title", {0.2f, 0.85f}, {0.8f, 1});
    sb::BoundLabel(title, "Body", "BodyTypeText");
    sb::BoundLabel(title, "Rarity", "CarRarityText");
    GameObject& locked = ui::AddPanel(title, "Unowned");
    sb::BoundLabel(locked, "Cups", "CupsToUnlock", "cups to unlock: {0}");
    // The final true inverts the test: the cups text shows while IsClaimedCar is false and goes
    // away once the car is owned.
    sb::ShowWhile(title, locked, "IsClaimedCar", true);

    GameObject& info = Strip(normal, "CarInfo", {0, 0.55f}, {0.2f, 0.85f});
    garage.infoPanel = PanelTemplates::BuildCarInfoPanel(ui::AddPanel(info, "InfoPanel")).GetHandle<CarInfoPanelController>();

    GameObject& tech = Strip(normal, "Tech", {0.8f, 0.2f}, {1, 0.85f});
    // The combo has to be built before the params panel, because BuildParamsPanel below takes its
    // address. Hiding it does not remove it, so both the controller's handle and that address
    // still refer to a live object.
    UCardComboPanel& combo = CardTemplates::BuildComboPanel(tech);
    garage.comboPanel = combo.GetHandle<UCardComboPanel>();
    combo.gameObject().SetActive(false);  // kept for the template; the garage shows no combo
    garage.techPanel = PanelTemplates::BuildParamsPanel(ui::AddPanel(tech, "Params"), &combo).GetHandle<CarParamsInfoPanel>();

    GameObject& bottom = Strip(normal, "Bottom", {0.2f, 0}, {0.8f, 0.2f});
    GameObject& card = ui::AddPanel(bottom, "Blueprint");
    CardBlueprintContainer& blueprintCard = CardTemplates::BuildBlueprint(card);
    // The title above says the car's name already.
    blueprintCard.ChangeTopPanelVisibility(false);
    garage.blueprint = blueprintCard.GetHandle<CardBlueprintContainer>();
    // Marker panels are separate objects from the texts around them, so a bool in the view model
    // can show or hide the whole marker without touching the rest of the strip.
    GameObject& blueprintMarker = ui::AddPanel(bottom, "BlueprintsMarker");
    ui::AddLabel(blueprintMarker, "Label", "(!) a star is ready");
    sb::ShowWhile(bottom, blueprintMarker, "ShowBlueprintsMarker");
    sb::BoundLabel(bottom, "BlueprintHint", "BlueprintInfoText");
    sb::BoundLabel(bottom, "UpgradeProgress", "UpgradeProgressText", "upgrade {0}");
    GameObject& upgradeMarker = ui::AddPanel(bottom, "UpgradeMarker");
    sb::BoundLabel(upgradeMarker, "Count", "UpgradeMarkerCount", "({0}) to upgrade");
    sb::ShowWhile(bottom, upgradeMarker, "IsShowUpgradeMarker");

    GameObject& cars = Strip(normal, "Cars", {0, 0.2f}, {0.2f, 0.55f});
    Press(cars, "Prev", self, &GarageScreenController::OnClickPrevCar);
    Press(cars, "Next", self, &GarageScreenController::OnClickNextCar);
    // Select, like the service buttons further down, stays visible for a car the player does not
    // own but cannot be pressed.
    PressableWhile(Press(cars, "Select", self, &GarageScreenController::OnClickCarSelect), "IsClaimedCar");
    ui::Button& buy = Press(cars, "Buy", self, &GarageScreenController::OnClickBuyNewCar);
    // The binding goes on the button's own text object and takes over the plain "Buy" label: with
    // a PriceText of "500" it reads "Buy 500". A button without a label simply gets no price.
    if (ui::Text* label = ui::LabelOf(buy.gameObject())) {
        auto& price = label->gameObject().AddComponent<ui::TextBinding>();
        price.path = "PriceText";
        price.format = "Buy {0}";
    }
    // Two separate conditions govern this button: IsBuyable decides whether it can be pressed, and
    // the inverted IsClaimedCar decides whether it is seen at all. An unowned car that cannot be
    // bought yet therefore still shows its price.
    PressableWhile(buy, "IsBuyable");
    sb::ShowWhile(cars, buy.gameObject(), "IsClaimedCar", true);
    Press(cars, "Car list", self, &GarageScreenController::OnClickCarlist);
    GameObject& carListMarker = ui::AddPanel(cars, "CarListMarker");
    sb::BoundLabel(carListMarker, "Count", "CarListMarkerCount", "({0}) in the car list");
    sb::ShowWhile(cars, carListMarker, "IsShowCarListMarker");

    GameObject& services = Strip(normal, "Services", {0.8f, 0}, {1, 0.2f});
    PressableWhile(Press(services, "Upgrade", self, &GarageScreenController::OnClickCarUpgrade), "IsClaimedCar");
    PressableWhile(Press(services, "Stars", self, &GarageScreenController::OnClickStarsUpgrade), "IsClaimedCar");
    PressableWhile(Press(services, "Style", self, &GarageScreenController::OnClickCarStyling), "IsClaimedCar");
    PressableWhile(Press(services, "Fuel", self, &GarageScreenController::OnClickFuelService), "IsClaimedCar");
    PressableWhile(Press(services, "Health", self, &GarageScreenController::OnClickHealthService), "IsClaimedCar");

    GameObject& view = Strip(normal, "View", {0, 0}, {0.2f, 0.2f});
    Press(view, "Show", self, &GarageScreenController::OnClickShowMode);
    Press(view, "Motor", self, &GarageScreenController::OnClickMotorSetter);
    GameObject& motor = ui::AddPanel(view, "MotorOn");
    ui::AddLabel(motor, "Label", "engine running");
    sb::ShowWhile(view, motor, "IsActiveMotor");
    Press(view, "Environment", self, &GarageScreenController::OnClickSwitchEnv);
    Press(view, "Return", self, &GarageScreenController::OnClickReturn);
    Press(view, "Close", self, &GarageScreenController::OnClickClose);

    // This panel hangs from the root and not from the normal panel, since it has to stay visible
    // and pressable while the normal controls are faded out. It lies over the corner used by the
    // View strip, which works because the two modes take turns.
    GameObject& show = Strip(root, "ShowMode", {0, 0}, {0.2f, 0.15f});
    garage.showModePanel = show.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    Press(show, "Normal", self, &GarageScreenController::OnClickNormalMode);
    // The motor button is repeated here because the one in the View strip takes no presses in show
    // mode.
    Press(show, "Motor", self, &GarageScreenController::OnClickMotorSetter);
    // The screen opens in normal mode, so the panel starts inactive; ModePanels::ToShow activates
    // the panel it is given.
    show.SetActive(false);
}

// Builds the icon, amount and currency name and wires them into one container. The caller stores a
// handle to it, and the dialog's controller fills it in later.
ResourcePriceContainer& PriceView(GameObject& parent, const std::string& name) {
    GameObject& view = ui::AddPanel(parent, name);
    auto& price = view.AddComponent<ResourcePriceContainer>();
    price.typeImage = ui::AddImage(view, "Icon", false).GetHandle<ui::Image>();
    price.amount = ui::AddLabel(view, "Amount").GetHandle<ui::Text>();
    price.title = ui::AddLabel(view, "Currency").GetHandle<ui::Text>();
    return price;
}

void FuelDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The context type must be the one that RestoreFuelController asks for in UpdateUI; with
    // another type the lookup gives nothing and the fuel text stays unset.
    root.AddComponent<ui::DataContext>(std::make_shared<RestoreFuelContext>());
    ui::AddBlocker(root);
    auto& dialog = root.AddComponent<RestoreFuelController>();
    const auto self = dialog.GetHandle<RestoreFuelController>();
    sb::LocalizedLabel(root, "Title", "restore_fuel_title");
    sb::BoundLabel(root, "Fuel", "FuelText", "fuel {0}");
    // Each offer has a panel of its own, which keeps the two objects named "Price" apart.
    GameObject& one = ui::AddPanel(root, "One");
    dialog.priceOneUi = PriceView(one, "Price").GetHandle<ResourcePriceContainer>();
    sb::Button(one, "Buy one", "restore_fuel_one", [self] {
        if (self) self->RestoreOne();
    });
    GameObject& full = ui::AddPanel(root, "Full");
    dialog.priceFullUi = PriceView(full, "Price").GetHandle<ResourcePriceContainer>();
    sb::Button(full, "Buy full", "restore_fuel_full", [self] {
        if (self) self->RestoreFull();
    });
    // Closing by hand passes false, while a paid full refill closes with 1, so the two outcomes
    // can be told apart by the result.
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

void HealthDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<RestoreHealthContext>());
    ui::AddBlocker(root);
    auto& dialog = root.AddComponent<RestoreHealthController>();
    const auto self = dialog.GetHandle<RestoreHealthController>();
    sb::LocalizedLabel(root, "Title", "restore_health_title");
    sb::BoundLabel(root, "Health", "HealthText", "health {0}");
    // One price is enough here, as a repair restores all the missing health at once.
    dialog.priceUi = PriceView(root, "Price").GetHandle<ResourcePriceContainer>();
    sb::Button(root, "Repair", "restore_health_repair", [self] {
        if (self) self->RestoreFull();
    });
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

// Nothing is bought in this tree: Buy closes the dialog with true and Cancel with false, and
// acting on the answer is left to whoever opened it. Both listeners go through the
// DialogCloseController, not the alert's own controller, which just gets the price view.
void ConfirmBuyCarAlert(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& alert = root.AddComponent<ConfirmBuyCarAlertController>();
    auto closer = root.AddComponent<DialogCloseController>().GetHandle<DialogCloseController>();
    root.AddComponent<BackKeyClose>();
    ui::AddBlocker(root);
    ui::AddLabel(root, "Title", "Buy this car?");
    alert.price = PriceView(root, "Price").GetHandle<ResourcePriceContainer>();
    ui::AddButton(root, "Buy", "Buy").onClick.AddListener([closer] {
        if (closer) closer->Close(true);
    });
    ui::AddButton(root, "Cancel", "Cancel").onClick.AddListener([closer] {
        if (closer) closer->Close(false);
    });
}

}  // namespace

// Screen has internal linkage, so this wrapper is what other screens can call.
void BuildScreen(GameObject& root) { Screen(root); }

void Register() {
    CardTemplates::Register();
    PanelTemplates::RegisterRanksDialog();
    CardsInventoryDialogController::RegisterTemplate();
    ui::RegisterTemplate("Ui/Screens/Garage", Screen);
    ui::RegisterTemplate("Ui/Screens/GarageWithCarlist", [](GameObject& root) {
        Screen(root);
        // The result is dereferenced unchecked because Screen has just added this component to the
        // same root. Call Screen first.
        auto& garage = *root.GetComponent<GarageScreenController>();
        // The strip is placed inside the normal panel so that it fades and stops taking presses
        // with the other controls. It starts at 0.2, exactly where the Bottom strip ends.
        GameObject& strip = Strip(*garage.normalModePanel->gameObject().GetHandle().Get(), "CarStrip", {0.2f, 0.2f}, {0.8f, 0.35f});
        CarListPanel& list = CarsListTemplate::BuildStrip(strip);
        // The link runs both ways: the list gets the controller and the controller gets the list,
        // each as a handle, so neither owns the other.
        list.garageController = garage.GetHandle<GarageScreenController>();
        garage.carList = list.GetHandle<CarListPanel>();
    });
    ui::RegisterTemplate("Ui/Dialogs/RestoreFuel", FuelDialog);
    ui::RegisterTemplate("Ui/Dialogs/RestoreHealth", HealthDialog);
    // The path is the dialog folder plus the name constant, so a renamed constant moves the
    // template with it.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_CONFIRM_BUY_CAR, ConfirmBuyCarAlert);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_CAR_LEVEL, [](GameObject& root) {
        PlainAlert::Build(root, "Highest level", "This car is at its highest level: it cannot level up any more.");
    });
}

}  // namespace GarageTemplates

/** @file car_upgrade_cards_template.cpp The upgrade screen: header, level panel, six slots, the inventory, and the card dialog. */
#include "garage/screens/car_upgrade_cards_template.h"

#include <memory>
#include <string>

#include "economy/resource_container_updater.h"
#include "economy/resource_price_container.h"
#include "engine/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/car_card_info_controller.h"
#include "garage/cards/car_card_slot_context.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/cards/card_inventory_item_drag_handler.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_part_inventory_container.h"
#include "garage/cards/card_part_slot_container.h"
#include "garage/cards/card_templates.h"
#include "garage/cards/slot_drop_handler.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/panels/car_params_info_panel.h"
#include "garage/panels/car_upgrade_level_panel.h"
#include "garage/panels/panel_templates.h"
#include "garage/panels/tuning_prizes_panel_template.h"
#include "garage/screens/car_upgrade_cards_controller.h"
#include "ui/shell_builder.h"
#include "ui/widgets/progress_bar.h"

namespace CarUpgradeCardsTemplate {

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Length in seconds of the install state that each slot's animator gets.
constexpr float kInstallSeconds = 0.4f;

// Adds a panel placed by anchors, which are fractions of the parent. The header's {0.2, 0.85} to
// {0.8, 1} spans 60% of the width and 15% of the height, so the layout follows the parent's size.
GameObject& Strip(GameObject& parent, const std::string& name, ui::Vector2 min, ui::Vector2 max) {
    GameObject& panel = ui::AddPanel(parent, name);
    auto* rect = panel.GetComponent<ui::RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    return panel;
}

// Adds a bar whose fill follows a number in the data context. The bar is returned so that Screen
// can reach its fill image for colouring.
ProgressBar& BoundBar(GameObject& parent, const std::string& name, const std::string& path) {
    ProgressBar& bar = CardTemplates::Bar(parent, name);
    auto& setter = bar.gameObject().AddComponent<ProgressBarPercentageSetter>();
    setter.path = path;
    setter.target = bar.GetHandle<ProgressBar>();
    return bar;
}

// Adds a button that calls a method without arguments on the target. The listener holds a handle,
// so a press after the target is destroyed does nothing. The label also serves as the object's
// name, so changing the text renames the object.
template <typename T, typename Method>
ui::Button& Press(GameObject& parent, const std::string& label, engine::Handle<T> target, Method method) {
    ui::Button& button = ui::AddButton(parent, label, label);
    button.onClick.AddListener([target, method] {
        if (target) (target.Get()->*method)();
    });
    return button;
}

// Adds a counter that is visible while the flag at showPath is true. Count and flag are separate
// bindings, so the context has to keep the two in agreement.
void Marker(GameObject& host, const std::string& name, const std::string& countPath, const std::string& showPath,
            const std::string& format) {
    GameObject& marker = ui::AddPanel(host, name);
    sb::BoundLabel(marker, "Count", countPath, format);
    sb::ShowWhile(host, marker, showPath);
}

/// A button whose label follows a bound text.
void BindLabel(ui::Button& button, const std::string& path, const std::string& format = "{0}") {
    // A button without a text label is left as it is. Otherwise the bound value goes into the
    // format: with "{0} card", a title of "Engine" reads "Engine card".
    if (ui::Text* label = ui::LabelOf(button.gameObject())) {
        auto& binding = label->gameObject().AddComponent<ui::TextBinding>();
        binding.path = path;
        binding.format = format;
    }
}

// Builds one slot and returns a handle for the controller to keep. The index is more than a
// position on screen: the controller uses it to find the slot's card type, level and filter, so it
// must match the order used there.
engine::Handle<CardPartSlotContainer> Slot(GameObject& parent, const std::string& name, int index) {
    GameObject& root = ui::AddPanel(parent, name);
    // Each slot has a context of its own. The same paths, such as "Title" and "IsFilled",
    // therefore give different values in each of the six slots.
    root.AddComponent<ui::DataContext>(std::make_shared<CarCardSlotContext>());
    auto& animator = root.AddComponent<engine::Animator>();
    // Registers the install state under the name that CardPartSlotContainer defines; the
    // animator's handle is passed to the slot below so that it can play it.
    animator.AddState(CardPartSlotContainer::kInstallState, {kInstallSeconds, {}});
    auto& slot = root.AddComponent<CardPartSlotContainer>();
    slot.slotIndex = index;
    slot.cardAnimation = animator.GetHandle<engine::Animator>();
    root.AddComponent<SlotDropHandler>();
    const auto self = slot.GetHandle<CardPartSlotContainer>();
    ui::Button& open = Press(root, "Open", self, &CardPartSlotContainer::OnClickFilter);
    // Replaces the fixed "Open" text with the slot's title; the object keeps the name "Open".
    BindLabel(open, "Title");
    GameObject& selected = ui::AddPanel(root, "Selected");
    ui::AddLabel(selected, "Label", "(open)");
    sb::ShowWhile(root, selected, "IsSelected");
    GameObject& empty = ui::AddPanel(root, "Empty");
    ui::AddLabel(empty, "Label", "no card");
    // Paths are plain strings that the compiler does not check. They have to match the context's
    // property names letter for letter, so a rename must be made in both places.
    sb::ShowWhile(root, empty, "IsEmtpy");
    GameObject& card = ui::AddPanel(root, "Card");
    CardPartContainer& widget = CardTemplates::BuildPart(card);
    // The controller reads this widget to learn which card is installed, both to select it in the
    // inventory and to choose the slot to animate.
    slot.card = widget.GetHandle<CardPartContainer>();
    // The installed card's dialog, straight from the slot.
    GameObject& details = ui::AddPanel(root, "Details");
    ui::Button& cardDialog = ui::AddButton(details, "Card", "Card");
    // Written out as a lambda because the call goes to the slot's context, which Press cannot
    // reach; both the slot and its context are checked first.
    cardDialog.onClick.AddListener([self] {
        if (self && self->context) self->context->OnClick();
    });
    BindLabel(cardDialog, "Title", "{0} card");
    sb::ShowWhile(root, details, "IsFilled");
    sb::BoundLabel(root, "SlotLevel", "SlotLevel", "slot level {0}");
    Marker(root, "Marker", "MarkerCount", "IsMarker", "({0})");
    GameObject& better = ui::AddPanel(root, "NewPart");
    ui::AddLabel(better, "Label", "a better card");
    sb::ShowWhile(root, better, "IsMarkerNewPart");
    GameObject& upgrade = ui::AddPanel(root, "CanUpgrade");
    ui::AddLabel(upgrade, "Label", "ready to upgrade");
    sb::ShowWhile(root, upgrade, "IsMarkerCanUpgrade");
    return self;
}

// Builds one row of the inventory. CreateInventory makes an instance for each card and looks for
// CardPartInventoryContainer on the root, so that component must stay on this object and not on a
// child.
void InventoryItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& item = root.AddComponent<CardPartInventoryContainer>();
    root.AddComponent<ui::CanvasGroup>();
    // The handler gets the root as the object to drag, so the whole row moves and not just the
    // card inside it.
    root.AddComponent<CardInventoryItemDragHandler>().draggable = root.GetHandle();
    const auto self = item.GetHandle<CardPartInventoryContainer>();
    ui::Button& select = Press(root, "Select", self, &CardPartInventoryContainer::OnClick);
    GameObject& card = ui::AddPanel(root, "Card");
    CardPartContainer& widget = CardTemplates::BuildPart(card);
    // The button carries the card's name, so the player presses a card by it.
    if (auto* title = widget.TitleField.Get()) title->gameObject().SetActive(false);
    // From here on, code that writes the card's title through TitleField writes the button's text.
    if (ui::Text* label = ui::LabelOf(select.gameObject())) widget.TitleField = label->GetHandle<ui::Text>();
    item.card = widget.GetHandle<CardPartContainer>();
    // These markers start hidden and are reached through handles on the item, not through
    // bindings, since the row has no data context of its own. The lambda holds root by reference,
    // so it must not outlive this function.
    auto marker = [&root](const std::string& name, const std::string& text) {
        GameObject& m = ui::AddPanel(root, name);
        ui::AddLabel(m, "Label", text);
        m.SetActive(false);
        return m.GetHandle();
    };
    item.SelectedBorderField = marker("Selected", ">> selected");
    item.IsInstalledField = marker("Installed", "installed");
    item.IsMarkerNewPartField = marker("New", "new");
    ui::Text& cog = ui::AddLabel(root, "Cog");
    // One text serves both fields: the first handle is for its content, the second for its colour.
    item.CogAdditionalField = cog.GetHandle<ui::Text>();
    item.CogColorField = cog.GetHandle<ui::Text>();
}

// Builds an icon, amount and currency view that is filled by an event. It is used in the inventory
// and in the card dialog.
ResourcePriceContainer& PriceView(GameObject& parent, const std::string& name) {
    GameObject& view = ui::AddPanel(parent, name);
    auto& price = view.AddComponent<ResourcePriceContainer>();
    price.typeImage = ui::AddImage(view, "Icon", false).GetHandle<ui::Image>();
    price.amount = ui::AddLabel(view, "Amount").GetHandle<ui::Text>();
    price.title = ui::AddLabel(view, "Currency").GetHandle<ui::Text>();
    auto& updater = view.AddComponent<ResourceContainerUpdater>();
    // RefreshSelectedButtons sends the next upgrade price under this name. Both price views listen
    // to the same name, so a price sent for one also reaches the other if it is listening.
    updater.eventName = "UPDATE_CARD_PART_UPGRADE_PRICE";
    updater.container = price.GetHandle<ResourcePriceContainer>();
    return price;
}

// The level panel has its own context, so its paths do not mix with those of the screen around it.
void LevelPanel(GameObject& parent) {
    GameObject& root = ui::AddPanel(parent, "LevelPanel");
    root.AddComponent<ui::DataContext>(std::make_shared<CarUpgradeLevelPanelContext>());
    auto& panel = root.AddComponent<CarUpgradeLevelPanel>();
    const auto self = panel.GetHandle<CarUpgradeLevelPanel>();
    sb::BoundLabel(root, "Level", "LevelText", "Level {0}");
    BoundBar(root, "Progress", "LevelProgress");
    sb::BoundLabel(root, "FreeXp", "CurrentFreeExpCar", "car xp {0}");
    GameObject& can = ui::AddPanel(root, "Can");
    Press(can, "Level up", self, &CarUpgradeLevelPanel::OnUpgradeLevel);
    sb::ShowWhile(root, can, "LevelCanUpgrade");
    // Two buttons carry the same label and swap places on one flag: the last argument of ShowWhile
    // inverts the condition. With LevelCanUpgrade true the first is shown, and with it false this
    // one, which calls OnCantUpgradeLevel.
    GameObject& cannot = ui::AddPanel(root, "Cannot");
    Press(cannot, "Level up", self, &CarUpgradeLevelPanel::OnCantUpgradeLevel);
    sb::ShowWhile(root, cannot, "LevelCanUpgrade", true);
}

// Builds the whole screen and hands the controller the handles it works with. The controller
// checks most of these before use, so a handle that is not set here makes its part of the screen
// stop responding without an error.
void Screen(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto context = std::make_shared<CarUpgradeCardsContext>();
    // Both slot buttons are offered: one level, and up to the card's level.
    context->ShowSlotUpgrade1Button = true;
    root.AddComponent<ui::DataContext>(context);
    auto& screen = root.AddComponent<CarUpgradeCardsController>();
    const auto self = screen.GetHandle<CarUpgradeCardsController>();
    // CreateInventory instantiates rows by this name, which Register ties to InventoryItem.
    screen.inventoryItemTemplate = kInventoryItem;

    GameObject& normal = ui::AddPanel(root, "NormalMode");
    screen.normalModePanel = normal.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();

    GameObject& header = Strip(normal, "Header", {0.2f, 0.85f}, {0.8f, 1});
    sb::BoundLabel(header, "Class", "CarClassText");
    sb::BoundLabel(header, "Body", "BodyTypeText");
    sb::BoundLabel(header, "Rarity", "CarRarityText");
    GameObject& blueprints = ui::AddPanel(header, "Blueprints");
    sb::BoundLabel(blueprints, "Count", "BlueprintDescription", "blueprints {0}");
    BoundBar(blueprints, "Bar", "BlueprintProgress");
    GameObject& starReady = ui::AddPanel(header, "BlueprintsMarker");
    ui::AddLabel(starReady, "Label", "(!) a star is ready");
    sb::ShowWhile(header, starReady, "ShowBlueprintsMarker");
    GameObject& rating = ui::AddPanel(header, "Rating");
    sb::BoundLabel(rating, "Cog", "CogText", "rating {0}");
    // The main bar is kept because its fill changes colour in a preview. CarCogProgress is the
    // value bound here, and the bar below it takes CarCogProgressAdd.
    ProgressBar& main = BoundBar(rating, "Bar", "CarCogProgress");
    BoundBar(rating, "Previous", "CarCogProgressAdd");
    // Only a ProgressBarSimple has the Filler used here. With another kind of bar cogDefault stays
    // empty, and the controller skips the colouring.
    if (auto* simple = dynamic_cast<ProgressBarSimple*>(&main))
        if (auto* fill = simple->Filler.Get()) screen.cogDefault = fill->GetComponent<ui::Image>()->GetHandle<ui::Image>();
    GameObject& blueprint = ui::AddPanel(header, "Blueprint");
    CardBlueprintContainer& blueprintCard = CardTemplates::BuildBlueprint(blueprint);
    blueprintCard.ChangeTopPanelVisibility(false);
    // The panel is switched off, but its handle is still given to the controller below.
    blueprint.SetActive(false);  // the header says it; kept for the combo of star and card
    screen.blueprint = blueprintCard.GetHandle<CardBlueprintContainer>();

    GameObject& level = Strip(normal, "Level", {0, 0.7f}, {0.2f, 0.85f});
    LevelPanel(level);

    GameObject& slots = Strip(normal, "Slots", {0, 0.2f}, {0.2f, 0.7f});
    // The numbers 0 to 5 are the slot indexes. OnClickSlot adds 1 to get the filter, so the engine
    // slot's 0 gives filter 1. Changing the order on screen is harmless as long as each slot keeps
    // its number.
    screen.SlotEngine = Slot(slots, "SlotEngine", 0);
    screen.SlotNitro = Slot(slots, "SlotNitro", 1);
    screen.SlotGearBox = Slot(slots, "SlotGearBox", 2);
    screen.SlotTyre = Slot(slots, "SlotTyre", 3);
    screen.SlotSteering = Slot(slots, "SlotSteering", 4);
    screen.SlotSpecial = Slot(slots, "SlotSpecial", 5);

    GameObject& tech = Strip(normal, "Tech", {0.8f, 0.2f}, {1, 0.85f});
    UCardComboPanel& combo = CardTemplates::BuildComboPanel(tech);
    screen.comboPanel = combo.GetHandle<UCardComboPanel>();
    // The parameter panel is given the combo panel, so the combo has to be built first.
    screen.techInfoPanel = PanelTemplates::BuildParamsPanel(ui::AddPanel(tech, "Params"), &combo).GetHandle<CarParamsInfoPanel>();

    TuningPrizesPanelTemplate::Build(Strip(normal, "TuningTrack", {0.2f, 0.2f}, {0.8f, 0.35f}));

    GameObject& arrows = Strip(normal, "Cars", {0.2f, 0}, {0.5f, 0.2f});
    // This group fades out as the inventory fades in: SetInventoryAlpha gives it 1 minus the
    // panel's alpha.
    screen.switchCar = arrows.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    Press(arrows, "Prev", self, &CarUpgradeCardsController::OnPrevCar);
    Press(arrows, "Next", self, &CarUpgradeCardsController::OnNextCar);
    GameObject& lists = Strip(normal, "Lists", {0.5f, 0}, {0.8f, 0.2f});
    Press(lists, "Stars", self, &CarUpgradeCardsController::OnClickStarsUpgrade);
    Press(lists, "Evolution", self, &CarUpgradeCardsController::OnClickEvolution);
    Press(lists, "Car list", self, &CarUpgradeCardsController::OnClickCarList);
    Marker(lists, "CarListMarker", "CarListMarkerCount", "IsShowCarListMarker", "({0}) in the car list");
    Press(lists, "All cars", self, &CarUpgradeCardsController::OnClickCarListExtended);
    Press(lists, "Cards", self, &CarUpgradeCardsController::OnClickCardsInventory);
    Marker(lists, "CardsMarker", "InventoryMarkerCount", "IsShowInventoryMarker", "({0}) cards to upgrade");
    Press(lists, "Market", self, &CarUpgradeCardsController::MarketButton);
    Marker(lists, "MarketMarker", "MarketMarkerCount", "IsShowMarketMarker", "({0}) free crate");

    GameObject& view = Strip(normal, "View", {0.8f, 0}, {1, 0.2f});
    // The show button has a panel of its own so that its group can fade with the inventory while
    // the other buttons in this strip stay visible.
    GameObject& showButton = ui::AddPanel(view, "ShowButton");
    screen.btnShowModeCanvasGroup = showButton.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    Press(showButton, "Show", self, &CarUpgradeCardsController::OnClickShowMode);
    Press(view, "Motor", self, &CarUpgradeCardsController::OnClickMotorSetter);
    GameObject& motor = ui::AddPanel(view, "MotorOn");
    ui::AddLabel(motor, "Label", "engine running");
    sb::ShowWhile(view, motor, "IsActiveMotor");
    Press(view, "Environment", self, &CarUpgradeCardsController::OnClickSwitchEnv);
    Press(view, "Garage with list", self, &CarUpgradeCardsController::OnClickReturnToGarageWithCarlist);
    Press(view, "Return", self, &CarUpgradeCardsController::OnClickReturn);
    Press(view, "Map", self, &CarUpgradeCardsController::OnMapHandler);

    // The inventory of the selected slot's type, with the selected card's actions.
    GameObject& bg = Strip(normal, "InventoryBackdrop", {0.2f, 0.2f}, {0.8f, 0.85f});
    // The backdrop covers the same area as the inventory but is a separate group.
    // SetInventoryAlpha sets both to the same alpha.
    screen.bgInventory = bg.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    GameObject& inventory = Strip(normal, "Inventory", {0.2f, 0.2f}, {0.8f, 0.85f});
    screen.inventory = inventory.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    sb::BoundLabel(inventory, "Title", "InventoryTitle");
    ui::ScrollRect& list = ui::AddScrollView(inventory, "Cards");
    screen.scroller = list.GetHandle<ui::ScrollRect>();
    // Rows are created under the list's content, beside the market tile.
    screen.inventoryParent = list.content;
    // The tile lives among the rows but is not in inventoryItems, so it survives when the list is
    // cleared. CreateInventory moves it to the end after each rebuild.
    GameObject& market = ui::AddPanel(*list.content.Get(), "MarketTile");
    Press(market, "More cards", self, &CarUpgradeCardsController::MarketButton);
    screen.marketInventoryItem = market.GetHandle();
    GameObject& actions = ui::AddPanel(inventory, "Actions");
    GameObject& install = ui::AddPanel(actions, "InstallButton");
    // Install and Remove call the same method. OnClickInstall reads the two flags bound here to
    // tell which is meant, and RefreshSelectedButtons sets them as opposites, so one button shows
    // at a time.
    Press(install, "Install", self, &CarUpgradeCardsController::OnClickInstall);
    sb::ShowWhile(actions, install, "IsShowInventoryInstallButton");
    GameObject& remove = ui::AddPanel(actions, "RemoveButton");
    Press(remove, "Remove", self, &CarUpgradeCardsController::OnClickInstall);
    sb::ShowWhile(actions, remove, "IsShowInventoryUnintallButton");
    GameObject& cardButton = ui::AddPanel(actions, "CardButton");
    Press(cardButton, "Card", self, &CarUpgradeCardsController::OnClickUpgrade);
    // The flag itself is put into the text, so this line appears for a card that is not ready as
    // well.
    sb::BoundLabel(cardButton, "Ready", "IsCardReadyToUpgrade", "ready to upgrade: {0}");
    sb::ShowWhile(actions, cardButton, "IsShowBtnUpgradeCard");
    GameObject& slotLevel = ui::AddPanel(actions, "SlotLevel");
    sb::BoundLabel(slotLevel, "Level", "SelectedSlotLevel", "slot level {0}");
    ui::Button& one = ui::AddButton(slotLevel, "Upgrade slot", "Upgrade slot");
    // Press takes methods without arguments, so the two slot buttons pass their flag through
    // lambdas: false for one level, true for up to the card's level.
    one.onClick.AddListener([self] {
        if (self) self->OnClickUpgradeSlot(false);
    });
    ui::Button& all = ui::AddButton(slotLevel, "Up to card level", "Up to card level");
    all.onClick.AddListener([self] {
        if (self) self->OnClickUpgradeSlot(true);
    });
    sb::ShowWhile(actions, slotLevel, "IsShowBtnUpgradeCard");
    // Two conditions are nested here: the outer panel needs a selected card, and each line inside
    // needs its own warning. The controller sets at most one of the three warnings, so the lines
    // do not pile up.
    GameObject& blocked = ui::AddPanel(actions, "Blocked");
    GameObject& lvl = ui::AddPanel(blocked, "Lvl");
    ui::AddLabel(lvl, "Label", "your level is too low to upgrade");
    sb::ShowWhile(blocked, lvl, "NotEnoughtLvlToUpgrade");
    GameObject& cards = ui::AddPanel(blocked, "Cards");
    ui::AddLabel(cards, "Label", "more duplicates needed");
    sb::ShowWhile(blocked, cards, "NotEnoughtCardsToUpgrade");
    GameObject& money = ui::AddPanel(blocked, "Money");
    ui::AddLabel(money, "Label", "not enough money");
    sb::ShowWhile(blocked, money, "NotEnoughMoneyToUpgrade");
    sb::ShowWhile(actions, blocked, "IsShowBtnUpgradeCard");
    GameObject& price = ui::AddPanel(actions, "Price");
    PriceView(price, "NextPrice");
    sb::ShowWhile(actions, price, "IsShowBtnUpgradeCard");
    // Starts hidden. SetInventoryAlpha activates the panel as soon as its alpha is above 0 and
    // switches it off again at 0.
    inventory.SetActive(false);

    // Attached to the root and not to the normal panel, so hiding or fading the normal mode does
    // not take these buttons with it.
    GameObject& show = Strip(root, "ShowMode", {0, 0}, {0.2f, 0.15f});
    screen.showModePanel = show.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    Press(show, "Normal", self, &CarUpgradeCardsController::OnClickNormalMode);
    Press(show, "Motor", self, &CarUpgradeCardsController::OnClickMotorSetter);
    // Starts inactive, so the screen comes up with the normal mode alone.
    show.SetActive(false);
}

// Builds the card dialog that OnClickUpgrade opens. It has its own context, and the card to show
// arrives later through Initialize, so nothing here depends on a particular card.
void CardDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<CarCardInfoContext>());
    ui::AddBlocker(root);
    auto& dialog = root.AddComponent<CarCardInfoController>();
    const auto self = dialog.GetHandle<CarCardInfoController>();
    sb::BoundLabel(root, "Title", "CardTitle");
    sb::BoundLabel(root, "Rarity", "Rarity");
    GameObject& card = ui::AddPanel(root, "Card");
    // The controller receives this widget through a handle, while the texts around it come from
    // the context.
    dialog.cardObject = CardTemplates::BuildPart(card).GetHandle<CardPartContainer>();
    sb::BoundLabel(root, "Rows", "ItemsText");
    GameObject& next = ui::AddPanel(root, "Next");
    sb::BoundLabel(next, "Exp", "Exp", "next upgrade: {0} xp");
    PriceView(next, "Price");
    // Experience and price are hidden at the maximum level, where no next upgrade exists. The
    // upgrade button below follows the same flag.
    sb::ShowWhile(root, next, "IsNotMaxLvl");
    GameObject& lvl = ui::AddPanel(root, "Lvl");
    ui::AddLabel(lvl, "Label", "your level is too low to upgrade");
    // The same three warnings as in the inventory, but read from the dialog's context, so they
    // have to be set there separately.
    sb::ShowWhile(root, lvl, "NotEnoughtLvlToUpgrade");
    GameObject& cards = ui::AddPanel(root, "Duplicates");
    ui::AddLabel(cards, "Label", "more duplicates needed");
    sb::ShowWhile(root, cards, "NotEnoughtCardsToUpgrade");
    GameObject& money = ui::AddPanel(root, "Money");
    ui::AddLabel(money, "Label", "not enough money");
    sb::ShowWhile(root, money, "NotEnoughMoneyToUpgrade");
    GameObject& upgrade = ui::AddPanel(root, "UpgradeButton");
    Press(upgrade, "Upgrade", self, &CarCardInfoController::UpgradeLevel);
    // The button depends on the maximum level alone. It stays visible while level, duplicates or
    // money are short, and the warnings above give the reason.
    sb::ShowWhile(root, upgrade, "IsNotMaxLvl");
    GameObject& install = ui::AddPanel(root, "InstallButton");
    Press(install, "Install", self, &CarCardInfoController::InstallHandler);
    // Unlike the inventory, the dialog has separate methods for installing and removing, each with
    // its own flag.
    sb::ShowWhile(root, install, "CanInstall");
    GameObject& remove = ui::AddPanel(root, "RemoveButton");
    Press(remove, "Remove", self, &CarCardInfoController::UnistallHandler);
    sb::ShowWhile(root, remove, "CanRemove");
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

}  // namespace

// Has to run before a template is instantiated by name. The shared card and tuning templates are
// registered along with the screen's own.
void Register() {
    CardTemplates::Register();
    TuningPrizesPanelTemplate::Register();
    ui::RegisterTemplate(kScreen, Screen);
    // A second name for the same builder, so a change to Screen affects both.
    ui::RegisterTemplate("Ui/Screens/CarUpgradeCardsTour", Screen);
    ui::RegisterTemplate(kInventoryItem, InventoryItem);
    ui::RegisterTemplate(kCardDialog, CardDialog);
}

}  // namespace CarUpgradeCardsTemplate

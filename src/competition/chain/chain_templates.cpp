/** @file chain_templates.cpp The entry chain's dialogs and items, each with its way back. */
#include "competition/chain/chain_templates.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "competition/chain/championship_car_item_controller.h"
#include "competition/chain/championship_car_prepare_dialog_controller.h"
#include "competition/chain/championship_car_selection_dialog_controller.h"
#include "competition/chain/championship_car_selection_extended_dialog_controller.h"
#include "competition/chain/championship_result_controller.h"
#include "competition/chain/championship_u_card_selection_dialog_controller.h"
#include "competition/chain/pvp_car_prepare_dialog_controller.h"
#include "competition/chain/pvp_car_prepare_slot_item_controller.h"
#include "competition/chain/pvp_u_card_selection_dialog_controller.h"
#include "competition/chain/tournament_car_prepare_slot.h"
#include "competition/chain/tournament_u_card_inventory_item.h"
#include "config/car_records.h"
#include "economy/resource_price_container.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/panels/car_cog_panel.h"
#include "garage/panels/car_params_info_panel.h"
#include "garage/panels/panel_templates.h"
#include "garage/panels/tech_info_panel.h"
#include "garage/panels/tech_info_panel_context.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of the championship and PvP entry dialogs and of their list items, and
// registers the builders under their controllers' template paths. A builder prepares the root,
// adds the controller, then creates the widgets and stores handles to them in the controller's
// public fields. Buttons call back through a handle to the controller. Small helpers make the
// pieces that several dialogs share, and function templates let two dialog types use one layout.
// Markers start hidden, which leaves showing them to the controllers.
constexpr int kStars = 5;

// Gives a dialog its rectangle, a fresh view model and a blocker before the builder adds any
// widget. The list items do not use this: they add just the rectangle.
void Root(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    ui::AddBlocker(root);
}

// The returned handle is to the panel and not to the label, so switching it takes the text along.
// It starts inactive and has to be turned on by the controller.
engine::Handle<GameObject> Marker(GameObject& parent, const std::string& name, const std::string& key) {
    GameObject& marker = ui::AddPanel(parent, name);
    sb::LocalizedLabel(marker, "Label", key);
    marker.SetActive(false);
    return marker.GetHandle();
}

// Adds a new panel to the parent and returns the component on it, so the caller can take a handle
// of the type its field needs.
CarCogPanel& CogPanel(GameObject& parent) {
    GameObject& panel = ui::AddPanel(parent, "CogPanel");
    auto& cog = panel.AddComponent<CarCogPanel>();
    cog.CarClassIconField = ui::AddImage(panel, "Class", false).GetHandle<ui::Image>();
    ui::AddLabel(panel, "CogTitle", "COG");
    cog.CogField = ui::AddLabel(panel, "Cog").GetHandle<ui::Text>();
    // Indices run from 0 to 4 while the object names run from Star1 to Star5. StarFields is
    // indexed and not grown here, so it must hold at least kStars entries.
    for (int i = 0; i < kStars; ++i)
        cog.StarFields[static_cast<std::size_t>(i)] = ui::AddImage(panel, "Star" + std::to_string(i + 1), false).GetHandle<ui::Graphic>();
    return cog;
}

engine::Handle<UCardComboPanel> ComboPanel(GameObject& parent) {
    GameObject& panel = ui::AddPanel(parent, "Combo");
    return CardTemplates::BuildComboPanel(panel).GetHandle<UCardComboPanel>();
}

engine::Handle<CardPartContainer> CardWidget(GameObject& parent) {
    GameObject& holder = ui::AddPanel(parent, "Card");
    return CardTemplates::BuildPart(holder).GetHandle<CardPartContainer>();
}

// Makes a list that scrolls vertically only. The object that items belong under comes back through
// the content parameter, while the return value is the scroll view itself; the dialogs keep both.
ui::ScrollRect& List(GameObject& parent, const std::string& name, engine::Handle<GameObject>& content) {
    ui::ScrollRect& scroll = ui::AddScrollView(parent, name);
    scroll.horizontal = false;
    scroll.vertical = true;
    content = scroll.content;
    // A scroll view without a content object becomes its own container. Callers therefore get a
    // handle they can put items under, and the extended car selection dereferences it straight
    // away.
    if (!content) content = scroll.gameObject().GetHandle();
    return scroll;
}

// --- car selection ------------------------------------------------------------------------------

void CarItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& item = root.AddComponent<ChampionshipCarItemController>();
    // Taken before the button exists because the listener needs it; a handle does not keep the
    // item alive.
    const auto self = item.GetHandle<ChampionshipCarItemController>();
    ui::Button& button = ui::AddButton(root, "Car", "");
    button.onClick.AddListener(sb::Call(self, &ChampionshipCarItemController::OnClick));
    // The caption is left empty because this label later carries the car's name. The result of
    // LabelOf is used unchecked, so AddButton has to create a label even for an empty caption.
    item.nameText = ui::LabelOf(button.gameObject())->GetHandle<ui::Text>();
    item.picture = button.gameObject().AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
    item.pictureLocked = ui::AddImage(root, "Locked", false).GetHandle<ui::Image>();
    item.cogText = ui::AddLabel(root, "Cog").GetHandle<ui::Text>();
    item.classIcon = ui::AddImage(root, "ClassIcon", false).GetHandle<ui::Image>();
    item.classText = ui::AddLabel(root, "Class").GetHandle<ui::Text>();
    // The list grows in name order, so stars[0] is Star1 and stars[4] is Star5.
    for (int i = 0; i < kStars; ++i) item.stars.push_back(ui::AddImage(root, "Star" + std::to_string(i + 1), false).GetHandle<ui::Image>());
    item.starsText = ui::AddLabel(root, "Stars").GetHandle<ui::Text>();
    item.notOwnedMarker = Marker(root, "NotOwned", "championship_car_not_owned");
    item.lockedMarker = Marker(root, "LockedMarker", "championship_locked");
    item.selectedMarker = Marker(root, "Selected", "championship_car_selected");
    // Just the container is made here; nothing is placed in it by this builder.
    item.slotsPanel = ui::AddPanel(root, "Slots").GetHandle();
}

// The plain selection: one list of cars, an alert for when there are none, and a row of buttons.
// The next and find-car buttons are kept as handles so the dialog can switch them, while the map
// button has no field and stays as built.
void CarSelection(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<ChampionshipCarSelectionDialogController>();
    const auto self = dialog.GetHandle<ChampionshipCarSelectionDialogController>();
    sb::LocalizedLabel(root, "Title", "championship_car_selection_title");
    // Filled in by List, then kept as the parent for the car items.
    engine::Handle<GameObject> content;
    dialog.scrollView = List(root, "Cars", content).GetHandle<ui::ScrollRect>();
    dialog.itemParent = content;
    dialog.alert = Marker(root, "Alert", "championship_no_cars");
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    dialog.nextButton = sb::Button(buttons, "Next", "championship_next", sb::Call(self, &ChampionshipCarSelectionDialogController::OnClickNext))
                            .gameObject().GetHandle();
    dialog.findCarButton = sb::Button(buttons, "FindCar", "championship_find_car",
                                      sb::Call(self, &ChampionshipCarSelectionDialogController::OnClickFindCar))
                               .gameObject().GetHandle();
    sb::Button(buttons, "Map", "leaders_map", sb::Call(self, &ChampionshipCarSelectionDialogController::OnClickToMap));
}

/// The technical card: its own view model, the cog and the nine parameters as text.
TechInfoPanel& TechPanel(GameObject& parent) {
    GameObject& root = ui::AddPanel(parent, "TechInfo");
    // The context goes in before the component and the bound labels that use it. It is separate
    // from the view model that Root puts on the dialog, so the parameter values have a place of
    // their own.
    root.AddComponent<ui::DataContext>(std::make_shared<TechInfoPanelContext>());
    auto& panel = root.AddComponent<TechInfoPanel>();
    sb::BoundLabel(root, "Cog", "Cog", "COG {0}");
    // The first entry spells out std::pair to give the braced list its element type; the shorter
    // entries after it are converted to that type.
    for (const auto& [stem, key] : {std::pair{"Acceleration", "param_acceleration"}, {"MaxSpeed", "param_max_speed"},
                                    {"Gearbox", "param_gearbox"}, {"Grip", "param_grip"}, {"Control", "param_control"},
                                    {"NitroAcceleration", "param_nitro_acceleration"},
                                    {"NitroGeneration", "param_nitro_generation"}, {"NitroTime", "param_nitro_time"},
                                    {"Collision", "param_collision"}}) {
        GameObject& row = ui::AddPanel(root, stem);
        sb::LocalizedLabel(row, "Name", key);
        // The stem names the row and, with "Value" appended, the bound property: MaxSpeed makes a
        // row MaxSpeed whose label reads MaxSpeedValue. A renamed stem therefore needs the same
        // change in the view model.
        sb::BoundLabel(row, "Value", std::string(stem) + "Value");
    }
    return panel;
}

// Differs from the plain selection in showing two groups of cars inside one scroll view, a
// technical panel and a button that runs the filter again. The buttons lead to methods of the
// plain selection's controller.
void CarSelectionExtended(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<ChampionshipCarSelectionExtendedDialogController>();
    const auto self = dialog.GetHandle<ChampionshipCarSelectionExtendedDialogController>();
    sb::LocalizedLabel(root, "Title", "championship_car_selection_title");
    engine::Handle<GameObject> content;
    dialog.scrollView = List(root, "Cars", content).GetHandle<ui::ScrollRect>();
    dialog.scrollContent = content;
    // The first pass builds the group of owned cars and the second the other cars. The flag picks
    // which three fields of the dialog receive the panel, the title and the item container, so
    // adding a third group would need more than a new row here.
    for (const auto& [name, key, owned] : {std::tuple{"Owned", "championship_cars_owned", true},
                                           std::tuple{"Others", "championship_cars_others", false}}) {
        GameObject& panel = ui::AddPanel(*content.Get(), name);
        GameObject& title = sb::LocalizedLabel(panel, "Title", key).gameObject();
        GameObject& items = ui::AddPanel(panel, "Items");
        (owned ? dialog.ownedPanel : dialog.otherPanel) = panel.GetHandle();
        (owned ? dialog.ownedTitle : dialog.otherTitle) = title.GetHandle();
        (owned ? dialog.ownedContainer : dialog.otherContainer) = items.GetHandle();
        // Both groups start hidden, title included, until the dialog turns them on.
        panel.SetActive(false);
    }
    dialog.alert = Marker(root, "Alert", "championship_no_cars");
    dialog.techPanel = TechPanel(root).GetHandle<TechInfoPanel>();
    // Built in full but inactive, so the handle is valid before there is a car to describe.
    dialog.techPanel->gameObject().SetActive(false);
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    // The class is named explicitly because the two arguments disagree: the handle is to the
    // extended dialog, while the method belongs to the plain one. The three buttons below do the
    // same.
    dialog.nextButton = sb::Button(buttons, "Next", "championship_next", sb::Call<ChampionshipCarSelectionDialogController>(self, &ChampionshipCarSelectionDialogController::OnClickNext))
                            .gameObject().GetHandle();
    dialog.findCarButton = sb::Button(buttons, "FindCar", "championship_find_car",
                                      sb::Call<ChampionshipCarSelectionDialogController>(self, &ChampionshipCarSelectionDialogController::OnClickFindCar))
                               .gameObject().GetHandle();
    sb::Button(buttons, "Filter", "championship_cars_refresh", sb::Call<ChampionshipCarSelectionDialogController>(self, &ChampionshipCarSelectionDialogController::FilterCars));
    sb::Button(buttons, "Map", "leaders_map", sb::Call<ChampionshipCarSelectionDialogController>(self, &ChampionshipCarSelectionDialogController::OnClickToMap));
}

// --- preparation --------------------------------------------------------------------------------

template <typename Slot>
engine::Handle<Slot> SlotWidget(GameObject& parent, int index) {
    // Slot must offer ClickHandler and the public fields filled below. The index counts from 0 and
    // the object names from 1, so index 0 becomes Slot1.
    GameObject& root = ui::AddPanel(parent, "Slot" + std::to_string(index + 1));
    auto& slot = root.AddComponent<Slot>();
    const auto self = slot.template GetHandle<Slot>();
    // The slot type from the configuration serves as the button's name, not as its caption. The
    // caption stays empty and its label becomes slotText.
    ui::Button& button = ui::AddButton(root, CarUpgradeCardsConfig::GetSlotType(index), "");
    button.onClick.AddListener(sb::Call(self, &Slot::ClickHandler));
    slot.slotText = ui::LabelOf(button.gameObject())->template GetHandle<ui::Text>();
    slot.emptyMarker = ui::AddPanel(root, "Empty").GetHandle();
    slot.canInstallMarker = Marker(root, "CanInstall", "card_slot_can_install");
    // The count sits inside the empty marker, so it can be seen only while that marker is active.
    // It also has a switch of its own, off at first, so showing a count takes both.
    slot.countText = ui::AddLabel(*slot.emptyMarker.Get(), "Count").template GetHandle<ui::Text>();
    slot.countText->gameObject().SetActive(false);
    slot.card = CardWidget(root);
    // The card is hidden while the empty marker is left on, so a new slot looks empty. This
    // matches PrepareCopy, which clears the slots of the car copy.
    slot.card->gameObject().SetActive(false);
    return self;
}

// Builds what both preparations show in the same way. The fields filled here belong to
// CarPrepareDialogBase, whose code tests the picture, name and combo handles before use.
template <typename Dialog>
void PrepareCommon(GameObject& root, Dialog& dialog) {
    GameObject& car = ui::AddPanel(root, "Car");
    dialog.carPicture = car.AddComponent<ui::RawImage>().template GetHandle<ui::RawImage>();
    dialog.carNameText = ui::AddLabel(car, "Name").template GetHandle<ui::Text>();
    dialog.cogPanel = CogPanel(root).template GetHandle<CarCogPanel>();
    dialog.comboPanel = ComboPanel(root);
}

// Makes one panel for each state of the start gate, and ShowCanStart later keeps exactly one of
// them active. The refusal text is the caller's, since the championship and PvP have different
// reasons.
template <typename Dialog>
void StartPanels(GameObject& root, Dialog& dialog, const char* cannotKey) {
    const auto self = dialog.template GetHandle<Dialog>();
    GameObject& can = ui::AddPanel(root, "CanStart");
    // The click goes to the shared base method, which checks the gate and a running start again,
    // so the panel's visibility is not the only guard.
    sb::Button(can, "Start", "championship_start", sb::Call<CarPrepareDialogBase>(self, &CarPrepareDialogBase::OnClickStart));
    dialog.canStartPanel = can.GetHandle();
    GameObject& cannot = ui::AddPanel(root, "CannotStart");
    sb::LocalizedLabel(cannot, "Text", cannotKey);
    dialog.cannotStartPanel = cannot.GetHandle();
    // Until ShowCanStart first runs, the start panel is the visible one. A click then still does
    // nothing while canStart has its initial value of false.
    cannot.SetActive(false);
}

// The championship variant shows a lower and an upper cog bound, where the PvP one has an upper
// bound and a stake.
void ChampionshipPrepare(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<ChampionshipCarPrepareDialogController>();
    const auto self = dialog.GetHandle<ChampionshipCarPrepareDialogController>();
    sb::LocalizedLabel(root, "Title", "championship_car_prepare_title");
    PrepareCommon(root, dialog);
    GameObject& bounds = ui::AddPanel(root, "Bounds");
    dialog.minCogText = ui::AddLabel(bounds, "Min").GetHandle<ui::Text>();
    dialog.maxCogText = ui::AddLabel(bounds, "Max").GetHandle<ui::Text>();
    GameObject& slots = ui::AddPanel(root, "Slots");
    // The widgets are added in index order, so slots[i] stands for entry i of the copy's
    // UpgradeCards. ShowSlot receives that same index, which makes the order here matter.
    for (int i = 0; i < static_cast<int>(DataModel::CarData::kSlotCount); ++i)
        dialog.slots.push_back(SlotWidget<TournamentCarPrepareSlot>(slots, i));
    StartPanels(root, dialog, "championship_cannot_start");
    sb::Button(root, "Map", "leaders_map", sb::Call(self, &ChampionshipCarPrepareDialogController::OnClickToMap));
}

void PvpPrepare(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<PvpCarPrepareDialogController>();
    const auto self = dialog.GetHandle<PvpCarPrepareDialogController>();
    sb::LocalizedLabel(root, "Title", "pvp_car_prepare_title");
    PrepareCommon(root, dialog);
    GameObject& stake = ui::AddPanel(root, "Stake");
    sb::LocalizedLabel(stake, "Title", "pvp_stake");
    // The dialog holds lists of stake texts and images; this layout supplies one of each, and the
    // two belong together at index 0.
    dialog.rateTexts.push_back(ui::AddLabel(stake, "Amount").GetHandle<ui::Text>());
    dialog.rateImages.push_back(ui::AddImage(stake, "Icon", false).GetHandle<ui::Image>());
    dialog.maxCogText = ui::AddLabel(root, "Max").GetHandle<ui::Text>();
    GameObject& slots = ui::AddPanel(root, "Slots");
    // As in the championship dialog, the position in the list is the slot index; only the slot's
    // class differs.
    for (int i = 0; i < static_cast<int>(DataModel::CarData::kSlotCount); ++i)
        dialog.slots.push_back(SlotWidget<PvpCarPrepareSlotItemController>(slots, i));
    StartPanels(root, dialog, "pvp_cannot_start");
    sb::Button(root, "Map", "leaders_map", sb::Call(self, &PvpCarPrepareDialogController::OnClickToMap));
}

// --- card selection -----------------------------------------------------------------------------

void CardItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& item = root.AddComponent<TournamentUCardInventoryItem>();
    // The item is reached through a handle, so the listener does not depend on the item's address.
    const auto self = item.GetHandle<TournamentUCardInventoryItem>();
    ui::Button& button = ui::AddButton(root, "CardItem", "");
    button.onClick.AddListener(sb::Call(self, &TournamentUCardInventoryItem::OnClick));
    item.nameText = ui::LabelOf(button.gameObject())->GetHandle<ui::Text>();
    item.rarityText = ui::AddLabel(root, "Rarity").GetHandle<ui::Text>();
    item.cogChangeText = ui::AddLabel(root, "CogChange").GetHandle<ui::Text>();
    item.installedMarker = Marker(root, "Installed", "card_installed");
    item.selectedMarker = Marker(root, "Selected", "championship_car_selected");
    item.lockedMarker = Marker(root, "Locked", "championship_locked");
    // The widget is still created and its handle set, so code that reads item.card finds an object
    // and not an empty handle.
    item.card = CardWidget(root);
    // The button and the labels say what the widget would draw.
    item.card->gameObject().SetActive(false);
}

// Groups the currency icon, the amount and the currency name under one component, which fills them
// when given a price.
ResourcePriceContainer& PriceView(GameObject& parent) {
    GameObject& view = ui::AddPanel(parent, "Price");
    auto& price = view.AddComponent<ResourcePriceContainer>();
    price.typeImage = ui::AddImage(view, "Icon", false).GetHandle<ui::Image>();
    price.amount = ui::AddLabel(view, "Amount").GetHandle<ui::Text>();
    price.title = ui::AddLabel(view, "Currency").GetHandle<ui::Text>();
    return price;
}

// Lays out the card selection for both modes. Dialog must derive from UCardSelectionDialogBase,
// whose methods the buttons call. The technical flag decides which parameter view is built, so one
// of techPanel and paramsPanel is set here and the other is left alone.
template <typename Dialog>
Dialog& CardSelection(GameObject& root, bool technical) {
    Root(root);
    auto& dialog = root.AddComponent<Dialog>();
    // Held as a handle to the base class, so the listeners below are the same for both dialog
    // types.
    const auto self = engine::Handle<UCardSelectionDialogBase>(dialog.template GetHandle<UCardSelectionDialogBase>());
    dialog.titleText = ui::AddLabel(root, "Title").template GetHandle<ui::Text>();
    engine::Handle<GameObject> content;
    dialog.scrollView = List(root, "Cards", content).template GetHandle<ui::ScrollRect>();
    dialog.itemParent = content;
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    dialog.installButton = sb::Button(buttons, "Install", "card_install", sb::Call(self, &UCardSelectionDialogBase::NextHandler)).gameObject().GetHandle();
    dialog.uninstallButton =
        sb::Button(buttons, "Uninstall", "card_uninstall", sb::Call(self, &UCardSelectionDialogBase::OnClickUninstall)).gameObject().GetHandle();
    dialog.cardInfoButton = sb::Button(buttons, "Card", "card_info", sb::Call(self, &UCardSelectionDialogBase::OnClickCardInfo)).gameObject().GetHandle();
    GameObject& upgrade = ui::AddPanel(buttons, "UpgradePanel");
    // This field refers to the panel around the upgrade button and its price, not to the button,
    // so hiding it removes both together.
    dialog.cardUpgradeButton = upgrade.GetHandle();
    sb::Button(upgrade, "Upgrade", "card_upgrade", sb::Call(self, &UCardSelectionDialogBase::OnClickCardUpgrade));
    dialog.priceView = PriceView(upgrade).template GetHandle<ResourcePriceContainer>();
    // The four actions start hidden until the dialog turns them on. Close and Map are left out of
    // the list, so there is a way back from the beginning.
    for (auto* object : {dialog.installButton.Get(), dialog.uninstallButton.Get(), dialog.cardInfoButton.Get(), &upgrade})
        object->SetActive(false);
    dialog.cogPanel = CogPanel(root).template GetHandle<CarCogPanel>();
    // Has to be set before the parameter panel is built, because BuildParamsPanel is handed this
    // combo panel below.
    dialog.comboPanel = ComboPanel(root);
    GameObject& params = ui::AddPanel(root, "Parameters");
    if (technical)
        dialog.techPanel = TechPanel(params).template GetHandle<TechInfoPanel>();
    else
        dialog.paramsPanel = PanelTemplates::BuildParamsPanel(params, dialog.comboPanel.Get()).template GetHandle<CarParamsInfoPanel>();
    sb::Button(root, "Close", "close", sb::Call(self, &UCardSelectionDialogBase::CloseHandler));
    sb::Button(root, "Map", "leaders_map", sb::Call(self, &UCardSelectionDialogBase::OnClickToMap));
    // Returned so that a caller can add what only its own mode needs.
    return dialog;
}

// --- result -------------------------------------------------------------------------------------

void Result(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<ChampionshipResultController>();
    // Both result buttons go through this handle, one to move on and one to race again.
    const auto self = dialog.GetHandle<ChampionshipResultController>();
    sb::LocalizedLabel(root, "Title", "championship_result_title");
    GameObject& result = ui::AddPanel(root, "Result");
    dialog.resultPanel = result.GetHandle();
    dialog.currentTime = ui::AddLabel(result, "Time").GetHandle<ui::Text>();
    GameObject& last = ui::AddPanel(result, "Last");
    dialog.lastResultPanel = last.GetHandle();
    // Equal times show the difference with neither panel.
    dialog.deltaResultTime.push_back(ui::AddLabel(last, "Delta").GetHandle<ui::Text>());
    GameObject& faster = ui::AddPanel(last, "Faster");
    sb::LocalizedLabel(faster, "Text", "championship_result_faster");
    dialog.lastPositiveResultPanel = faster.GetHandle();
    GameObject& slower = ui::AddPanel(last, "Slower");
    sb::LocalizedLabel(slower, "Text", "championship_result_slower");
    dialog.lastNegativeResultPanel = slower.GetHandle();
    // The panels are nested: faster and slower lie in the last-result panel, which lies in the
    // result panel. Showing "faster" therefore takes three switches, and a first result without an
    // earlier time can leave the inner panels off.
    for (auto* panel : {&result, &last, &faster, &slower}) panel->SetActive(false);
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    sb::Button(buttons, "Next", "race_result_next", sb::Call(self, &ChampionshipResultController::OnNextBtnHandler));
    sb::Button(buttons, "Retry", "championship_retry", sb::Call(self, &ChampionshipResultController::OnRetryHandler));
}

}  // namespace

namespace ChainTemplates {

// Has to run before any of these paths is asked for. Each path comes from the controller that the
// builder puts on the root, so the path and the component found there belong together.
void Register() {
    ui::RegisterTemplate(ChampionshipCarItemController::kTemplatePath, CarItem);
    ui::RegisterTemplate(ChampionshipCarSelectionDialogController::kTemplatePath, CarSelection);
    ui::RegisterTemplate(ChampionshipCarSelectionExtendedDialogController::kTemplatePath, CarSelectionExtended);
    ui::RegisterTemplate(ChampionshipCarPrepareDialogController::kTemplatePath, ChampionshipPrepare);
    ui::RegisterTemplate(PvpCarPrepareDialogController::kTemplatePath, PvpPrepare);
    ui::RegisterTemplate(TournamentUCardInventoryItem::kTemplatePath, CardItem);
    // Wrapped in a lambda because the builder needs the extra flag and returns a reference, while
    // a registered function takes just the root.
    ui::RegisterTemplate(ChampionshipUCardSelectionDialogController::kTemplatePath,
                         [](GameObject& root) { CardSelection<ChampionshipUCardSelectionDialogController>(root, false); });
    ui::RegisterTemplate(PvpUCardSelectionDialogController::kTemplatePath, [](GameObject& root) {
        auto& dialog = CardSelection<PvpUCardSelectionDialogController>(root, true);
        // Added after the shared layout, because the upper cog bound is shown in the PvP selection
        // and has no place in the championship one.
        dialog.maxCogText = ui::AddLabel(root, "Max").GetHandle<ui::Text>();
    });
    ui::RegisterTemplate(ChampionshipResultController::kTemplatePath, Result);
}

}  // namespace ChainTemplates

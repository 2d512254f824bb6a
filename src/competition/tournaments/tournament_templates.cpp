/** @file tournament_templates.cpp The tournament list, the tournament dialog, car list, preparation, card selection and ticket alert, each with Close. */
#include "competition/tournaments/tournament_templates.h"

#include <functional>
#include <string>

#include "competition/chain/tournament_car_prepare_slot.h"
#include "competition/series_tournament_button_item_context.h"
#include "competition/tournaments/select_tournament_dialog_context.h"
#include "competition/tournaments/select_tournament_dialog_controller.h"
#include "competition/tournaments/tournament_car_item.h"
#include "competition/tournaments/tournament_car_prepare_controller.h"
#include "competition/tournaments/tournament_car_selection_controller.h"
#include "competition/tournaments/tournament_car_slot_item.h"
#include "competition/tournaments/tournament_context.h"
#include "competition/tournaments/tournament_controller.h"
#include "competition/tournaments/tournament_timer_alert_controller.h"
#include "competition/tournaments/tournament_u_card_selection_controller.h"
#include "config/car_records.h"
#include "core/resources_manager.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "garage/cards/u_card_combo_panel.h"
#include "profile/car_data.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the tournament screens in code: a builder fills the bare root it is given with widgets
// and wires the buttons to a controller or view model. Two ways of feeding the screen are mixed.
// The list, its rows and the tournament dialog bind labels to paths of a view model held in a
// DataContext, while the car item, preparation, card list and ticket alert store widget handles in
// controller fields. Root gives the dialogs their rect, context and blocker; rows and car items go
// without it. Register ties the builders to their template paths, and ButtonRow instantiates the
// row template and attaches its view model.
void Root(GameObject& root, std::shared_ptr<ui::ViewModel> model) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::move(model));
    ui::AddBlocker(root);
}

// Returns the target so that a widget can be created and made conditional in one expression.
// Callers in this file pass the target's parent as host, so the object that is hidden is not the
// one given as host. With inverted set, the target shows while the flag at the path is false.
GameObject& Shown(GameObject& host, GameObject& target, const std::string& path, bool inverted = false) {
    sb::ShowWhile(host, target, path, inverted);
    return target;
}

// --- the list -----------------------------------------------------------------------------------

void SelectTournament(GameObject& root) {
    // The context is on the root before the controller is added, so a controller that looks for it
    // on waking can find it.
    Root(root, std::make_shared<SelectTournamentDialogContext>());
    auto& dialog = root.AddComponent<SelectTournamentDialogController>();
    const auto self = dialog.GetHandle<SelectTournamentDialogController>();
    sb::LocalizedLabel(root, "Title", "tournaments");
    sb::BoundLabel(root, "Timer", "TournamentTimer");
    GameObject& days = ui::AddPanel(root, "Days");
    sb::Button(days, "PrevDay", "tournament_prev_day", sb::Call(self, &SelectTournamentDialogController::OnClickPrevDay));
    sb::Button(days, "NextDay", "tournament_next_day", sb::Call(self, &SelectTournamentDialogController::OnClickNextDay));
    // Left empty on purpose of the template: the controller gets the handle and the rows are put
    // under it later, one per tournament button.
    dialog.itemsParent = ui::AddPanel(root, "Tournaments").GetHandle();
    sb::Button(root, "Close", "close", sb::Call(self, &SelectTournamentDialogController::OnClickToClose));
}

/// Bound to the button's view model, which the list sets on the row's data context.
void ButtonRowTemplate(GameObject& row) {
    row.AddComponent<ui::RectTransform>();
    auto& holder = row.AddComponent<ui::DataContext>();
    // The caption starts empty because the name is not known when the template is built; the
    // binding on the label fills it once the row has a view model.
    ui::Button& press = ui::AddButton(row, "Press", "");
    if (ui::Text* label = ui::LabelOf(press.gameObject())) label->gameObject().AddComponent<ui::TextBinding>().path = "Name";
    // The listener keeps a handle to the data context and not to a view model, since none is set
    // at this point. The button is looked up at the click, so a row that is later given another
    // view model calls that one, and a row without one does nothing.
    const auto context = holder.GetHandle<ui::DataContext>();
    press.onClick.AddListener([context] {
        if (const ui::DataContext* c = context.Get())
            if (auto button = c->GetViewModelAs<SeriesTournamentButtonItemContext>()) button->OnClick();
    });
    sb::BoundLabel(row, "Title", "Title");
    sb::BoundLabel(row, "Classes", "Classes");
    sb::BoundLabel(row, "CogMin", "CogMin");
    sb::BoundLabel(row, "CogMax", "CogMax");
    sb::BoundLabel(row, "CarRarity", "CarRarity");
    Shown(row, sb::BoundLabel(row, "PartRarity", "PartRarity").gameObject(), "ShowPartsRarity");
    // Prizes and lock hang on the same flag, the lock inverted, so a row shows one or the other
    // and never both. While IsUnlocked is false, the silver, cards and bar are hidden with their
    // panel and the UnlockPoints text takes their place.
    GameObject& prizes = Shown(row, ui::AddPanel(row, "Prizes"), "IsUnlocked");
    sb::BoundLabel(prizes, "Silver", "PrizeSilver", "{0} silver");
    sb::BoundLabel(prizes, "Cards", "PrizeCards", "{0} cards");
    sb::BoundBar(prizes, "Progress", "Progress");
    Shown(row, sb::BoundLabel(row, "Lock", "UnlockPoints").gameObject(), "IsUnlocked", true);
    Shown(row, sb::LocalizedLabel(row, "Started", "tournament_started").gameObject(), "IsStarted");
}

// --- the tournament -----------------------------------------------------------------------------

void Rules(GameObject& parent, engine::Handle<GameObject>& panel) {
    GameObject& rules = ui::AddPanel(parent, "Rules");
    // A second context inside the dialog lets these labels read a different view model from the
    // TournamentContext on the root. The paths are the same as on the list's row, so the button's
    // view model serves both places. The labels have no source until the controller sets one.
    rules.AddComponent<ui::DataContext>();
    sb::BoundLabel(rules, "Classes", "Classes");
    sb::BoundLabel(rules, "CogMin", "CogMin");
    sb::BoundLabel(rules, "CogMax", "CogMax");
    sb::BoundLabel(rules, "CarRarity", "CarRarity");
    Shown(rules, sb::BoundLabel(rules, "PartRarity", "PartRarity").gameObject(), "ShowPartsRarity");
    // Handed out so that the controller can reach the panel's context; without it the rules would
    // stay unbound.
    panel = rules.GetHandle();
}

// Lays out the dialog so that its changing parts follow the TournamentContext. The four action
// buttons depend on four separate flags, and nothing in the layout makes them exclude each other:
// which of them appear together is decided by the context alone. Close stands outside the button
// panel and has no flag, so the dialog can be left in any state.
void Tournament(GameObject& root) {
    Root(root, std::make_shared<TournamentContext>());
    auto& dialog = root.AddComponent<TournamentController>();
    const auto self = dialog.GetHandle<TournamentController>();
    sb::BoundLabel(root, "Name", "Name");
    sb::BoundLabel(root, "Type", "Type");
    Rules(root, dialog.rulesPanel);
    GameObject& wins = ui::AddPanel(root, "Wins");
    // The bound value takes the place of {0}: a WinsCount of 3 reads "Wins: 3". This format and
    // the crate's are fixed text and do not pass through the localisation keys used by the titles.
    sb::BoundLabel(wins, "Count", "WinsCount", "Wins: {0}");
    sb::BoundBar(wins, "Bar", "Progress");
    GameObject& crate = ui::AddPanel(root, "Crate");
    sb::BoundLabel(crate, "Silver", "CurrentSilver", "Silver {0}");
    sb::BoundLabel(crate, "Cards", "CurrentCards", "Cards {0}");
    // Both next-win labels sit in one panel, so a single flag hides them together, for example
    // when there is no further win to announce.
    GameObject& next = Shown(root, ui::AddPanel(root, "NextWin"), "IsShowNext");
    sb::BoundLabel(next, "Silver", "NextSilver", "next win {0} silver");
    sb::BoundLabel(next, "Cards", "NextCards", "{0} cards");
    sb::BoundLabel(root, "Losses", "LoseCount");
    sb::BoundLabel(root, "Alert", "Alert");
    GameObject& locked = Shown(root, ui::AddPanel(root, "Locked"), "IsLocked");
    sb::BoundLabel(locked, "Reason", "LockedAlert");
    // Lies inside the Locked panel, so it is seen only while IsLocked and IsShowStartAlert are
    // both true.
    Shown(locked, sb::LocalizedLabel(locked, "StartNotice", "tournament_start_notice").gameObject(), "IsShowStartAlert");
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    Shown(buttons, sb::Button(buttons, "Start", "tournament_start", sb::Call(self, &TournamentController::OnClickStart)).gameObject(),
          "CanStartFree");
    // Built by hand because the caption comes from a binding and not from a fixed key: a
    // PriceLabel of "50" gives "Start 50". The listener therefore has to be added separately.
    ui::Button& paid = ui::AddButton(buttons, "StartPaid", "");
    paid.onClick.AddListener(sb::Call(self, &TournamentController::OnClickStartByGold));
    if (ui::Text* label = ui::LabelOf(paid.gameObject())) {
        auto& binding = label->gameObject().AddComponent<ui::TextBinding>();
        binding.path = "PriceLabel";
        binding.format = "Start {0}";
    }
    Shown(buttons, paid.gameObject(), "CanStartPaid");
    Shown(buttons, sb::Button(buttons, "Next", "tournament_next_race", sb::Call(self, &TournamentController::OnClickNext)).gameObject(),
          "CanNext");
    Shown(buttons, sb::Button(buttons, "Stop", "tournament_stop", sb::Call(self, &TournamentController::OnClickStop)).gameObject(),
          "CanStop");
    // Close takes an argument, so this button uses a lambda, which has to test the handle itself
    // before calling through it. The dialog closes with false as its result; the run is not
    // touched here.
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

// --- car list -----------------------------------------------------------------------------------

void CarItem(GameObject& root) {
    // The item has no data context. Its controller writes straight to the widgets through the
    // handles stored below, so a widget added here needs a field there to be filled.
    root.AddComponent<ui::RectTransform>();
    auto& item = root.AddComponent<TournamentCarItem>();
    const auto self = item.GetHandle<TournamentCarItem>();
    ui::Button& button = ui::AddButton(root, "Car", "");
    button.onClick.AddListener(sb::Call(self, &TournamentCarItem::ClickHandler));
    // The button's own caption doubles as the cog text, and the picture is put on the same object,
    // so picture and number form one click target.
    item.cogText = ui::LabelOf(button.gameObject())->GetHandle<ui::Text>();
    item.image = button.gameObject().AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
    GameObject& slots = ui::AddPanel(root, "Slots");
    // Names count from 1 and positions from 0: "Slot1" becomes slots[0]. The widgets are pushed in
    // slot order, so an entry's position in the vector is its slot index, and reordering the loop
    // would put cards in the wrong slots.
    for (std::size_t i = 0; i < DataModel::CarData::kSlotCount; ++i) {
        GameObject& slot = ui::AddPanel(slots, "Slot" + std::to_string(i + 1));
        auto& widget = slot.AddComponent<TournamentCarSlotItem>();
        GameObject& card = ui::AddPanel(slot, "Card");
        widget.cardGo = card.GetHandle();
        widget.cardImage = ui::AddImage(card, "Image", false).GetHandle<ui::Image>();
        widget.cardName = ui::AddLabel(card, "Name").GetHandle<ui::Text>();
        // Hidden until the slot widget has a card to show, so an empty slot does not display a
        // blank picture and name.
        card.SetActive(false);
        item.slots.push_back(widget.GetHandle<TournamentCarSlotItem>());
    }
    GameObject& locked = sb::LocalizedLabel(root, "Locked", "championship_locked").gameObject();
    item.lockedGo = locked.GetHandle();
    // Locked and Selected both start hidden, so a new item reads as neither until its controller
    // switches one on.
    locked.SetActive(false);
    GameObject& selected = sb::LocalizedLabel(root, "Selected", "championship_car_selected").gameObject();
    item.selectedGo = selected.GetHandle();
    selected.SetActive(false);
}

void CarSelection(GameObject& root) {
    // An empty view model is enough, as no label in this dialog binds to a path; the controller
    // fills the car panel itself.
    Root(root, std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<TournamentCarSelectionController>();
    const auto self = dialog.GetHandle<TournamentCarSelectionController>();
    sb::LocalizedLabel(root, "Title", "championship_car_selection_title");
    dialog.itemsParent = ui::AddPanel(root, "Cars").GetHandle();
    sb::Button(root, "Next", "championship_next", sb::Call(self, &TournamentCarSelectionController::NextHandler));
    sb::Button(root, "Close", "close", sb::Call(self, &TournamentCarSelectionController::CloseHandler));
}

// --- preparation --------------------------------------------------------------------------------

engine::Handle<TournamentCarPrepareSlot> SlotWidget(GameObject& parent, int index) {
    // Builds one preparation slot and returns its handle for the dialog's list. Of the empty
    // marker, the can-install marker and the card, only the empty marker starts visible, so a slot
    // that is never filled already looks right.
    GameObject& root = ui::AddPanel(parent, "Slot" + std::to_string(index + 1));
    auto& slot = root.AddComponent<TournamentCarPrepareSlot>();
    const auto self = slot.GetHandle<TournamentCarPrepareSlot>();
    // The button is named after the slot type, the same string by which
    // TournamentUtils::CardsForSlot picks the cards for this index. Its caption is left empty and
    // reached through slotText.
    ui::Button& button = ui::AddButton(root, CarUpgradeCardsConfig::GetSlotType(index), "");
    button.onClick.AddListener(sb::Call(self, &TournamentCarPrepareSlot::ClickHandler));
    slot.slotText = ui::LabelOf(button.gameObject())->GetHandle<ui::Text>();
    slot.emptyMarker = ui::AddPanel(root, "Empty").GetHandle();
    GameObject& can = ui::AddPanel(root, "CanInstall");
    sb::LocalizedLabel(can, "Label", "card_slot_can_install");
    can.SetActive(false);
    slot.canInstallMarker = can.GetHandle();
    // The count is a child of the empty marker, so it vanishes with it when a card is shown. It
    // also has a switch of its own, off at first, so an empty slot can appear without a number.
    slot.countText = ui::AddLabel(*slot.emptyMarker.Get(), "Count").GetHandle<ui::Text>();
    slot.countText->gameObject().SetActive(false);
    GameObject& holder = ui::AddPanel(root, "Card");
    slot.card = CardTemplates::BuildPart(holder).GetHandle<CardPartContainer>();
    // It is the card's own object that is hidden here and not merely left blank, so showing a card
    // means activating this object as well as filling it.
    slot.card->gameObject().SetActive(false);
    return self;
}

void Prepare(GameObject& root) {
    Root(root, std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<TournamentCarPrepareController>();
    const auto self = dialog.GetHandle<TournamentCarPrepareController>();
    sb::LocalizedLabel(root, "Title", "championship_car_prepare_title");
    GameObject& car = ui::AddPanel(root, "Car");
    dialog.carPicture = car.AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
    dialog.carNameText = ui::AddLabel(car, "Name").GetHandle<ui::Text>();
    GameObject& cog = ui::AddPanel(root, "Cog");
    ui::AddLabel(cog, "Title", "COG");
    dialog.cogText = ui::AddLabel(cog, "Value").GetHandle<ui::Text>();
    dialog.cogMinText = ui::AddLabel(cog, "Min").GetHandle<ui::Text>();
    dialog.cogMaxText = ui::AddLabel(cog, "Max").GetHandle<ui::Text>();
    GameObject& combo = ui::AddPanel(root, "Combo");
    dialog.comboPanel = CardTemplates::BuildComboPanel(combo).GetHandle<UCardComboPanel>();
    GameObject& slots = ui::AddPanel(root, "Slots");
    // Pushed from 0 upwards, so dialog.slots[i] is the widget for slot i, in step with the car's
    // card slots.
    for (int i = 0; i < static_cast<int>(DataModel::CarData::kSlotCount); ++i) dialog.slots.push_back(SlotWidget(slots, i));
    GameObject& can = ui::AddPanel(root, "CanStart");
    // Naming the class in sb::Call fixes the type it works with. A pointer to a method inherited
    // from a base has the base's type, and with the class spelled out it converts instead of
    // clashing with the handle's type.
    sb::Button(can, "Start", "championship_start", sb::Call<TournamentCarPrepareController>(self, &TournamentCarPrepareController::NextHandler));
    dialog.canStartPanel = can.GetHandle();
    GameObject& cannot = ui::AddPanel(root, "CannotStart");
    sb::LocalizedLabel(cannot, "Text", "tournament_cog_outside");
    dialog.cannotStartPanel = cannot.GetHandle();
    // The dialog starts with the start panel shown and this notice hidden. The controller holds
    // both handles and has to switch them as a pair, or the start button would stand beside the
    // text that says the cog is outside the limits.
    cannot.SetActive(false);
    sb::Button(root, "Close", "close", sb::Call<TournamentCarPrepareController>(self, &TournamentCarPrepareController::CloseHandler));
}

// --- card selection -----------------------------------------------------------------------------

void CardSelection(GameObject& root) {
    Root(root, std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<TournamentUCardSelectionController>();
    // The handlers belong to the base dialog, so the handle is taken as the base type to match the
    // member pointers passed to sb::Call below.
    const auto self = engine::Handle<UCardSelectionDialogBase>(dialog.GetHandle<UCardSelectionDialogBase>());
    dialog.titleText = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Cards");
    scroll.horizontal = false;
    dialog.scrollView = scroll.GetHandle<ui::ScrollRect>();
    // Items go under the scroll view's content if it has one, otherwise under the scroll view
    // itself, so the parent is set in either case.
    dialog.itemParent = scroll.content ? scroll.content : scroll.gameObject().GetHandle();
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    dialog.installButton = sb::Button(buttons, "Install", "card_install", sb::Call(self, &UCardSelectionDialogBase::NextHandler)).gameObject().GetHandle();
    dialog.uninstallButton =
        sb::Button(buttons, "Uninstall", "card_uninstall", sb::Call(self, &UCardSelectionDialogBase::OnClickUninstall)).gameObject().GetHandle();
    // Install and uninstall make sense only for a selected card, so both start hidden. The
    // controller calls UpdateButtons after it has selected an item; with an empty list it makes no
    // such call.
    dialog.installButton->SetActive(false);
    dialog.uninstallButton->SetActive(false);
    sb::Button(root, "Close", "close", sb::Call(self, &UCardSelectionDialogBase::CloseHandler));
}

// --- ticket alert -------------------------------------------------------------------------------

void TicketAlert(GameObject& root) {
    Root(root, std::make_shared<ui::ViewModel>());
    auto& alert = root.AddComponent<TournamentTimerAlertController>();
    const auto self = alert.GetHandle<TournamentTimerAlertController>();
    sb::LocalizedLabel(root, "Title", "tournament_ticket_alert_title");
    // A plain label with a handle and no binding, because the controller's routine rewrites the
    // text once a second.
    alert.Timer = ui::AddLabel(root, "Timer").GetHandle<ui::Text>();
    // Speed up closes the alert with true and Close with false, so whoever opened it tells the two
    // apart by the result; the alert itself spends nothing.
    sb::Button(root, "SpeedUp", "tournament_speed_up", sb::Call(self, &TournamentTimerAlertController::OnSpeedUpHandler));
    sb::Button(root, "Close", "close", sb::Call(self, &TournamentTimerAlertController::CloseHandler));
}

}  // namespace

namespace TournamentTemplates {

// Creates the row first and attaches the view model second, which works because the template's
// labels and click listener look the button up through the row's DataContext. If the template
// cannot be instantiated, a plain panel stands in so that a reference can still be returned. The
// context is tested for null because such a panel need not have one.
GameObject& ButtonRow(GameObject& parent, const std::shared_ptr<SeriesTournamentButtonItemContext>& button) {
    GameObject* row = ResourcesManager::InstantiateTemplate(&parent, SelectTournamentDialogController::kRowTemplatePath);
    if (!row) row = &ui::AddPanel(parent, "Tournament");
    if (auto* holder = row->GetComponent<ui::DataContext>()) holder->SetViewModel(button);
    return *row;
}

// The paths are the controllers' own constants, so changing one there changes the registration
// with it. A new builder needs a line here, or its path has nothing to build.
void Register() {
    ui::RegisterTemplate(SelectTournamentDialogController::kTemplatePath, SelectTournament);
    ui::RegisterTemplate(SelectTournamentDialogController::kRowTemplatePath, ButtonRowTemplate);
    ui::RegisterTemplate(TournamentController::kTemplatePath, Tournament);
    ui::RegisterTemplate(TournamentCarItem::kTemplatePath, CarItem);
    ui::RegisterTemplate(TournamentCarSelectionController::kTemplatePath, CarSelection);
    ui::RegisterTemplate(TournamentCarPrepareController::kTemplatePath, Prepare);
    ui::RegisterTemplate(TournamentUCardSelectionController::kTemplatePath, CardSelection);
    ui::RegisterTemplate(TournamentTimerAlertController::kTemplatePath, TicketAlert);
}

}  // namespace TournamentTemplates

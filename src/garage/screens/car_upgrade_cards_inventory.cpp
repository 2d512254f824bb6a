/** @file car_upgrade_cards_inventory.cpp The upgrade screen's card side: slots, the inventory, preview, install, slot levels. */
#include <algorithm>

#include "audio/audio_controller.h"
#include "cameras/orbit/garage_view_camera.h"
#include "car/look/effects/blur_vig.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/car_card_drag_event.h"
#include "garage/cards/car_card_info_controller.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_part_inventory_container.h"
#include "garage/cards/card_part_slot_container.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/panels/car_params_info_panel.h"
#include "garage/rules/card_slot_utils.h"
#include "garage/screens/car_upgrade_cards_controller.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_params.h"
#include "profile/data_model_utils_cards.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/ui_controller.h"

namespace {

// Gives null when no profile is loaded, so each caller checks it before use. Install and slot
// upgrades write their changes through this pointer.
std::shared_ptr<DataModel::CarData> ActiveCar() {
    return GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
}

// Counts as 0 without a profile, so a price above zero then reads as not affordable.
int Silver() { return GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, "silver") : 0; }

// Gives the localization key for the inventory title. A filter without a slot falls to the empty
// key, but CreateInventory returns on CardFilter::All before it asks.
const char* TitleKey(CardFilter filter) {
    switch (filter) {
        case CardFilter::Engine: return "engine_slot_name";
        case CardFilter::Nitro: return "nitro_slot_name";
        case CardFilter::Gearbox: return "gearbox_slot_name";
        case CardFilter::Tyre: return "tyre_slot_name";
        case CardFilter::Steering: return "steering_slot_name";
        case CardFilter::Special: return "special_slot_name";
        default: return "";
    }
}

// Places value between low and high as a share from 0 to 1. With low 100 and high 300, 150 gives
// 50 / 200 = 0.25, and 350 gives 1.25, clamped to 1. Equal bounds return 0 early, which avoids a
// division by zero.
float InverseLerp(int low, int high, int value) {
    if (high == low) return 0;
    return std::clamp(static_cast<float>(value - low) / static_cast<float>(high - low), 0.0f, 1.0f);
}

// Finds the blur effect on the garage camera and adds it on first use. The result is null when
// there is no garage camera, so callers test it before setting BlurSize.
BlurVig* Blur() {
    if (!GarageViewCamera::IsInstantiated()) return nullptr;
    auto& object = GarageViewCamera::Instance()->gameObject();
    auto* blur = object.GetComponent<BlurVig>();
    return blur ? blur : &object.AddComponent<BlurVig>();
}

}  // namespace

// Slots whose handle is empty are left out, so a position in the result need not match the slot's
// number. Use slotIndex of the entry for that.
std::vector<CardPartSlotContainer*> CarUpgradeCardsController::Slots() const {
    std::vector<CardPartSlotContainer*> out;
    for (const auto& slot : {SlotEngine, SlotNitro, SlotGearBox, SlotTyre, SlotSteering, SlotSpecial})
        if (auto* s = slot.Get()) out.push_back(s);
    return out;
}

CardPartInventoryContainer* CarUpgradeCardsController::SelectedCard() const { return selectedCard_.Get(); }

// Each change of selection also redraws the buttons and the rating preview: RefreshSelectedButtons
// ends in ShowChangedParams on both of its paths. Code that must clear the selection without this
// writes selectedCard_ directly.
void CarUpgradeCardsController::SelectedCard(CardPartInventoryContainer* item) {
    selectedCard_ = item ? item->GetHandle<CardPartInventoryContainer>() : engine::Handle<CardPartInventoryContainer>();
    RefreshSelectedButtons();
}

CardPartSlotContainer* CarUpgradeCardsController::SelectedSlot() const { return selectedSlot_.Get(); }

// The old slot's flag is cleared before the new one is set. Selecting the same slot again
// therefore still ends with IsSelected true. Unlike the card setter, this does not refresh the
// buttons.
void CarUpgradeCardsController::SelectedSlot(CardPartSlotContainer* slot) {
    if (auto* previous = selectedSlot_.Get(); previous && previous->context) previous->context->IsSelected = false;
    selectedSlot_ = slot ? slot->GetHandle<CardPartSlotContainer>() : engine::Handle<CardPartSlotContainer>();
    if (slot && slot->context) slot->context->IsSelected = true;
}

// Rebuilds the list even when the value is unchanged; OnClickFilter is the one that drops a
// repeated choice.
void CarUpgradeCardsController::Filter(CardFilter value) {
    filter = value;
    CreateInventory();
}

void CarUpgradeCardsController::OnChangeFilter() { CreateInventory(); }

void CarUpgradeCardsController::OnClickFilter(int value) {
    if (static_cast<CardFilter>(value) == filter) return;
    Filter(static_cast<CardFilter>(value));
}

// The raycast flag doubles as the open state. OpenInventoryRoutine sets it before the fade-in and
// CloseInventoryRoutine clears it after the fade-out, so the inventory still counts as open while
// it fades away.
bool CarUpgradeCardsController::IsInventoryOpen() const {
    const auto* panel = inventory.Get();
    return panel && panel->blocksRaycasts;
}

// Redraws the slots, then writes the installed car's rating to the context as the baseline for
// previews. With withAnimation set, the slot whose type equals lastSelectSlot plays its animation;
// OnClickInstall stores that type beforehand.
void CarUpgradeCardsController::RefreshSlots(bool withAnimation) {
    const bool noSlot = SelectedSlot() == nullptr;
    for (CardPartSlotContainer* slot : Slots()) {
        bool animate = false;
        if (withAnimation)
            if (auto* widget = slot->card.Get(); widget && widget->cardConfig)
                animate = widget->cardConfig->type == lastSelectSlot;
        // An installed card's widget may still show the card last removed: the type read is the slot's.
        if (withAnimation && !animate) animate = CarUpgradeCardsConfig::GetSlotType(slot->slotIndex) == lastSelectSlot;
        slot->UpdateSlot(noSlot, animate);
    }
    auto car = ActiveCar();
    if (!car) return;
    // The car is passed on both sides, so this call compares it with itself. ShowChangedParams
    // passes a modified copy first when there is a preview.
    if (auto* tech = techInfoPanel.Get()) tech->UpdateContext(*car, *car);
    if (auto* bar = cogDefault.Get()) bar->color = colorProgressDefault;
    const int cog = CarDataExtensions::GetCog(car.get(), false, true);
    // ShowChangedParams reads this value back to decide whether a card is better or worse, so it
    // has to hold the installed rating and not a previewed one.
    context->Cog = cog;
    context->CogText = std::to_string(cog);
    context->ColorCog = colorCogDefault;
    const int high = CarDataExtensions::GetCogMax(*car);
    context->CogMax = high;
    // With a minimum of 200, a maximum of 600 and a rating of 300, the bar stands at 100 / 400 =
    // 0.25.
    context->CarCogProgress = InverseLerp(CarDataExtensions::GetCogMin(*car), high, cog);
}

// A second click on the selected slot closes the inventory. A click on another slot switches the
// list in place if the panel is open, and otherwise starts the fade-in.
void CarUpgradeCardsController::OnClickSlot(CardPartSlotContainer& slot) {
    if (SelectedSlot() == &slot) {
        CloseInventory();
        return;
    }
    // Slot 0 becomes filter 1, and CreateInventory subtracts the 1 again. The field is set
    // directly because Filter() would build the list here, and AfterInventoryShow builds it
    // anyway.
    filter = static_cast<CardFilter>(slot.slotIndex + 1);
    SelectedSlot(&slot);
    if (IsInventoryOpen()) {
        AfterInventoryShow();
    } else {
        ShowInventory();
    }
}

// Crossfades the inventory with the car arrows and the show button: at alpha 0.25 the panel is at
// 0.25 and the arrows are at 0.75. The routines drive every step through here so the groups stay
// in step.
void CarUpgradeCardsController::SetInventoryAlpha(float alpha) {
    if (auto* panel = inventory.Get()) panel->alpha = alpha;
    if (auto* bg = bgInventory.Get()) bg->alpha = alpha;
    if (auto* arrows = switchCar.Get()) arrows->alpha = 1 - alpha;
    if (auto* show = btnShowModeCanvasGroup.Get()) show->alpha = 1 - alpha;
    // The terminal draws what is active: the panel shows while it is not fully faded.
    if (auto* panel = inventory.Get()) panel->gameObject().SetActive(alpha > 0);
}

// Running routines are stopped before the new one starts, so that two fades do not write the same
// alpha values.
void CarUpgradeCardsController::ShowInventory() {
    if (IsInventoryOpen()) return;
    StopScreenRoutines();
    StartRoutine(OpenInventoryRoutine());
}

// Fades the panel in over several frames and fills it at the end. Each step adds speedAlpha times
// the frame time: with a speed of 2 and frames of 0.1 seconds, that is 0.2 per frame, about five
// frames from 0.
engine::Routine CarUpgradeCardsController::OpenInventoryRoutine() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, "UI/4090", false, 1);
    // Set before the first yield, so IsInventoryOpen is already true during the fade and a click
    // on another slot does not start a second one.
    if (auto* panel = inventory.Get()) panel->blocksRaycasts = true;
    if (auto* market = marketInventoryItem.Get()) market->SetActive(false);
    for (auto& item : inventoryItems)
        if (auto* i = item.Get()) engine::Engine::Current().Destroy(i->gameObject());
    inventoryItems.clear();
    SelectedCard(nullptr);
    BlurVig* blur = Blur();
    // Starts from the panel's current alpha, so a fade that was cut short goes on from where it
    // stood. Without a panel the value is 1 and the loop is skipped.
    float alpha = inventory ? inventory->alpha : 1.0f;
    while (alpha < 1) {
        alpha = std::min(1.0f, alpha + speedAlpha * engine::Time::DeltaTime());
        SetInventoryAlpha(alpha);
        if (blur) blur->BlurSize = alpha;
        // There is no yield once alpha reaches 1, so the list is built in the same step that
        // finishes the fade.
        if (alpha < 1) co_yield nullptr;
    }
    SetInventoryAlpha(1);
    AfterInventoryShow();
    if (auto* market = marketInventoryItem.Get()) market->SetActive(true);
    if (blur) blur->BlurSize = 1;
}

// Rebuilds the list and then picks a card: the one installed in the selected slot, or the first in
// the list if the slot shows none. CreateInventory has to come first, since it clears the
// selection and replaces the items searched here.
void CarUpgradeCardsController::AfterInventoryShow() {
    CreateInventory();
    CardPartInventoryContainer* chosen = nullptr;
    CardPartSlotContainer* slot = SelectedSlot();
    CardPartContainer* widget = slot ? slot->card.Get() : nullptr;
    // The active check matters because a hidden widget can still hold the data of a card that was
    // removed.
    if (widget && widget->gameObject().activeSelf() && widget->cardData() && widget->cardConfig) {
        int index = 0;
        for (std::size_t i = 0; i < inventoryItems.size(); ++i)
            if (auto* item = inventoryItems[i].Get(); item && item->CardId() == widget->cardConfig->id) {
                chosen = item;
                index = static_cast<int>(i);
                break;
            }
        // If the installed card is not in the list, this clears the selection; the first card is
        // not taken instead.
        SelectedCard(chosen);
        // The scroll target is the card's place as a share of the list: index 2 of 6 items gives 3
        // / 6 = 0.5.
        if (chosen && !inventoryItems.empty())
            StartRoutine(Extensions::ScrollToPositionNextFrame(
                scroller, static_cast<float>(index + 1) / static_cast<float>(inventoryItems.size())));
    } else {
        chosen = inventoryItems.empty() ? nullptr : inventoryItems.front().Get();
        SelectedCard(chosen);
    }
    // The setter above has already chosen the card. This call adds the border and works out the
    // slot upgrade flags.
    if (chosen) OnCardSelect(*chosen);
}

// Also works when the panel is already closed: the selection and preview are reset, and the fade
// is skipped. The slot is cleared first so that the refreshes below run with no slot selected.
void CarUpgradeCardsController::CloseInventory() {
    SelectedSlot(nullptr);
    ShowChangedParams(std::string(), false);
    for (auto& item : inventoryItems)
        if (auto* i = item.Get()) engine::Engine::Current().Destroy(i->gameObject());
    inventoryItems.clear();
    selectedCard_ = {};
    RefreshSelectedButtons();
    if (!IsInventoryOpen()) return;
    StopScreenRoutines();
    StartRoutine(CloseInventoryRoutine());
}

// Fades out from the current alpha, which is taken as 0 if there is no panel. Raycasts are
// released after the loop, and the slots are redrawn last.
engine::Routine CarUpgradeCardsController::CloseInventoryRoutine() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, "UI/3955", false, 1);
    BlurVig* blur = Blur();
    float alpha = inventory ? inventory->alpha : 0.0f;
    while (alpha > 0) {
        alpha = std::max(0.0f, alpha - speedAlpha * engine::Time::DeltaTime());
        SetInventoryAlpha(alpha);
        if (blur) blur->BlurSize = alpha;
        if (alpha > 0) co_yield nullptr;
    }
    SetInventoryAlpha(0);
    if (blur) blur->BlurSize = 0;
    if (auto* panel = inventory.Get()) panel->blocksRaycasts = false;
    RefreshSlots(false);
}

void CarUpgradeCardsController::ClosePanelBlurImidiate() {
    if (BlurVig* blur = Blur()) blur->BlurSize = 0;
}

// Throws away the current item widgets and builds one for each card that fits the filter's slot.
// The selection is dropped first because the widget it refers to is about to be destroyed.
void CarUpgradeCardsController::CreateInventory() {
    selectedCard_ = {};
    RefreshSelectedButtons();
    // All belongs to no slot, and the subtraction below would not give a valid slot index.
    // Returning here leaves the existing items in place.
    if (filter == CardFilter::All) return;
    const std::vector<std::string> types{CarUpgradeCardsConfig::GetSlotType(static_cast<int>(filter) - 1)};
    context->InventoryTitle = LocalizationManager::Get(TitleKey(filter));
    for (auto& item : inventoryItems)
        if (auto* i = item.Get()) engine::Engine::Current().Destroy(i->gameObject());
    inventoryItems.clear();
    auto car = ActiveCar();
    if (!car || !GlobalData::UserProfile) return;
    const std::string model = car->Model.value_or("");
    const int slotIndex = static_cast<int>(filter) - 1;
    CardPartSlotContainer* slot = SelectedSlot();
    bool changed = false;
    auto& cards = GlobalData::Profile()->CarUpgradeCards;
    const auto self = GetHandle<CarUpgradeCardsController>();
    // The loop writes to CarModels through these pointers, so InventoryCards has to return the
    // profile's own entries and not copies, or the save would miss the change.
    for (DataModel::CarCardData* card : CardSlotUtils::InventoryCards(cards, types)) {
        engine::GameObject* object = engine::ui::InstantiateTemplate(inventoryItemTemplate, inventoryParent.Get());
        auto* item = object ? object->GetComponent<CardPartInventoryContainer>() : nullptr;
        if (!item) {
            // An instance without the expected component is destroyed, so it does not stay in the
            // list as an empty row.
            if (object) engine::Engine::Current().Destroy(*object);
            continue;
        }
        item->UpdateWith(*card, slotIndex);
        // Captures a handle and not this, so a click that arrives after the screen is gone does
        // nothing.
        item->OnClickAction = [self](CardPartInventoryContainer& i) {
            if (self) self->OnCardSelect(i);
        };
        // CarModels lists the car models this card has been shown for. The first time for the
        // active model, the card is recorded and gets the new marker if the slot lists it as new.
        // On the next rebuild the model is found, and the marker is not set.
        if (std::find(card->CarModels.begin(), card->CarModels.end(), model) == card->CarModels.end()) {
            card->CarModels.push_back(model);
            if (slot && slot->context) {
                const auto& list = slot->context->newCardsList;
                if (std::find(list.begin(), list.end(), card->Id.value_or("")) != list.end()) item->IsMarkerNewPart(true);
            }
            changed = true;
        }
        inventoryItems.push_back(item->GetHandle<CardPartInventoryContainer>());
    }
    // One save covers the whole list, however many cards were recorded.
    if (changed) EventManager::DispatchEvent("SAVE_GAME");
    RefreshDebugInfo();
    // The new items were added after the market tile, so it is moved back behind them.
    if (auto* market = marketInventoryItem.Get()) market->SetAsLastSibling();
}

// Borders are matched by card id, not by widget. The selection is set before
// UpdateSelectedSlotInfo, which reads it for the price up to the card's level.
void CarUpgradeCardsController::OnCardSelect(CardPartInventoryContainer& chosen) {
    for (auto& item : inventoryItems)
        if (auto* i = item.Get()) i->SelectedBorder(i->CardId() == chosen.CardId());
    SelectedCard(&chosen);
    UpdateSelectedSlotInfo();
}

void CarUpgradeCardsController::UpdateSelectedSlotInfo() {
    CardPartSlotContainer* slot = SelectedSlot();
    auto car = ActiveCar();
    if (!slot || !car) return;
    const int level = CardSlotUtils::SlotLevel(*car, slot->slotIndex);
    context->SelectedSlotLevel = level;
    if (context->ShowSlotUpgrade1Button.Get()) {
        // The price is optional. The button is enabled when there is a price, the slot is below
        // its maximum and the silver covers it: at level 3 of 10 with a price of 500, 450 silver
        // leaves it disabled.
        const auto one = CardSlotUtils::SlotPrice(*car, level, level + 1);
        context->SlotCanUpgrade1 = one && level < CardSlotUtils::SlotLevelMax(*car) && Silver() >= *one;
    }
    CardPartInventoryContainer* item = SelectedCard();
    CardPartContainer* widget = item ? item->card.Get() : nullptr;
    if (widget && widget->cardData()) {
        // Price of taking the slot from its present level to the level the selected card shows.
        const auto price = CardSlotUtils::SlotPrice(*car, level, widget->ShownLevel());
        context->SlotCanUpgradeAll = price && Silver() >= *price;
    }
}

// Sets the button and warning flags for the selected card. The actions need a card, a slot and an
// open inventory together; if one is missing, they are hidden and the preview is reset.
void CarUpgradeCardsController::RefreshSelectedButtons() {
    CardPartInventoryContainer* item = SelectedCard();
    if (!item || !SelectedSlot() || !IsInventoryOpen()) {
        ShowChangedParams(std::string(), false);
        context->IsShowInventoryUnintallButton = false;
        context->IsShowInventoryInstallButton = false;
        context->IsShowBtnUpgradeCard = false;
        context->IsShowSlotUpgradeButton = false;
        return;
    }
    context->IsShowBtnUpgradeCard = true;
    context->IsShowInventoryInstallButton = !item->IsInstalled();
    context->IsShowInventoryUnintallButton = item->IsInstalled();
    context->IsShowSlotUpgradeButton = false;
    CardPartContainer* widget = item->card.Get();
    DataModel::CarCardData* data = widget ? widget->cardData() : nullptr;
    if (data) {
        const auto r = CardUpgrade::Check(*data);
        context->IsCardReadyToUpgrade = r.ready;
        context->NotEnoughtLvlToUpgrade = r.needLvl;
        // One reason is shown at a time, in the order level, cards, money. A card that lacks all
        // three sets the level warning alone, and the money warning appears once the other two are
        // met.
        context->NotEnoughtCardsToUpgrade = r.needCards && !r.needLvl;
        context->NotEnoughMoneyToUpgrade = r.needMoney && !r.needLvl && !r.needCards;
        if (auto price = CardUpgrade::NextPrice(*data)) {
            // The screen's price view receives the price through this event and not through a
            // binding; the name must match the one PriceView listens for.
            Events::EventWithData e("UPDATE_CARD_PART_UPGRADE_PRICE", *price);
            EventManager::DispatchEvent(e);
        }
    }
    ShowChangedParams(item->CardId(), true);
}

// Previews a card by fitting it to a copy of the car and comparing ratings, so the profile is
// untouched. With isShow false it returns the display to the installed state.
void CarUpgradeCardsController::ShowChangedParams(const std::string& cardId, bool isShow) {
    // Restores the baseline rating, text and colours first. Without this, a second preview would
    // build on the values left by the one before.
    RefreshSlots(false);
    auto car = ActiveCar();
    if (!car) return;
    if (!isShow) {
        context->CarCogProgressAdd = 0;
        if (auto* combo = comboPanel.Get()) combo->UpdateCombo(*car);
        return;
    }
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(cardId);
    if (!row) return;
    DataModel::CarData copy = DataModel::CarData::Copy(*car);
    copy.SlotLevels = car->SlotLevels;
    // The slot comes from the card's own type, so the preview works for a dragged card even if no
    // slot is selected.
    copy.UpgradeCards[static_cast<std::size_t>(CarUpgradeCardsConfig::GetSlotIndex(row->type))] = cardId;
    if (auto* combo = comboPanel.Get()) combo->UpdateCombo(copy);
    if (auto* tech = techInfoPanel.Get()) tech->UpdateContext(copy, *car);
    const int rating = CarDataExtensions::GetCog(&copy, false, true);
    const int low = CarDataExtensions::GetCogMin(copy);
    const int high = CarDataExtensions::GetCogMax(copy);
    const int cog = context->Cog.Get();
    // For a better card the long bar shows the new rating and the second bar the old one. With a
    // range of 200 to 600, going from 300 to 400 gives 0.5 and 0.25. The old progress must be
    // copied before it is overwritten.
    if (cog < rating) {
        context->ColorCog = colorPositive;
        context->CarCogProgressAdd = context->CarCogProgress.Get();
        context->CarCogProgress = InverseLerp(low, high, rating);
        if (auto* bar = cogDefault.Get()) bar->color = colorPositive;
        if (auto* bar = cogAdd.Get()) bar->color = colorProgressDefault;
    } else if (rating < cog) {
        // For a worse card the main bar keeps the installed rating and the second bar shows the
        // lower one: from 400 to 300 in the same range, they stand at 0.5 and 0.25.
        context->ColorCog = colorNegative;
        context->CarCogProgressAdd = InverseLerp(low, high, rating);
        if (auto* bar = cogDefault.Get()) bar->color = colorNegative;
        if (auto* bar = cogAdd.Get()) bar->color = colorProgressDefault;
    }
    // The text changes while Cog keeps the installed rating, so the next comparison still has its
    // baseline.
    context->CogText = std::to_string(rating);
    context->CogMax = high;
}

// Serves both the install and the remove button. The visibility flags from RefreshSelectedButtons
// decide which of the two happens, so they must be up to date when this is called.
void CarUpgradeCardsController::OnClickInstall() {
    CardPartInventoryContainer* item = SelectedCard();
    const CarUpgradeCardsConfig* row = item ? DataModelUtils::GetCardConfig(item->CardId()) : nullptr;
    if (!row || !carData) {
        // Tutorial events can press it at any time.
        Console::Log("[CarUpgradeCardsController] Install with no card selected: nothing done");
        return;
    }
    auto car = ActiveCar();
    if (!car) return;
    const int slot = CarUpgradeCardsConfig::GetSlotIndex(row->type);
    // Stored before the events go out, because OnCardInstall refreshes the slots with animation
    // and looks for this type.
    lastSelectSlot = row->type;
    if (context->IsShowInventoryInstallButton.Get()) {
        // A card already in the slot is simply replaced, since each slot holds one id.
        car->UpgradeCards[static_cast<std::size_t>(slot)] = item->CardId();
        ShowChangedParams(item->CardId(), true);
    } else if (context->IsShowInventoryUnintallButton.Get()) {
        car->UpgradeCards[static_cast<std::size_t>(slot)].reset();
        SelectedCard(nullptr);
    } else {
        return;
    }
    // Closing clears the selected card before the events below, so handlers that read the
    // selection fall back to the plain state and not to a preview.
    CloseInventory();
    if (CarContextManager::IsInstantiated()) CarContextManager::Instance()->UpdatePropertiesCar(car->Model.value_or(""));
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    EventManager::DispatchEvent("CARD_INSTALL");
}

// Opens the card dialog and does not upgrade by itself. The second argument is true for a card
// that is not installed.
void CarUpgradeCardsController::OnClickUpgrade() {
    CardPartInventoryContainer* item = SelectedCard();
    if (!item) {
        Console::Log("[CarUpgradeCardsController] Card with no card selected: nothing done");
        return;
    }
    if (!UiController::IsInstantiated()) return;
    if (auto* dialog = UiController::Instance()->ShowDialog<CarCardInfoController>(DialogNameConstants::CAR_CARD_INFO))
        dialog->Initialize(item->CardId(), !item->IsInstalled(), false);
}

// Raises the selected slot by one level, or up to the selected card's level when upgradeMax is
// set. With the slot at 3 and the card at 7, the target is 7; with the slot at 8 and the card at
// 5, it stays 8.
void CarUpgradeCardsController::OnClickUpgradeSlot(bool upgradeMax) {
    CardPartSlotContainer* slot = SelectedSlot();
    CardPartInventoryContainer* item = SelectedCard();
    auto car = ActiveCar();
    if (!slot || !car || !GlobalData::UserProfile) return;
    if (upgradeMax && !item) return;
    const int level = CardSlotUtils::SlotLevel(*car, slot->slotIndex);
    int target = level + 1;
    if (upgradeMax) {
        CardPartContainer* widget = item->card.Get();
        if (!widget || !widget->cardData()) return;
        // Never lowers a slot: above the card's level it only installs.
        target = std::max(level, widget->ShownLevel());
    } else if (level >= CardSlotUtils::SlotLevelMax(*car)) {
        return;
    }
    const auto price = CardSlotUtils::SlotPrice(*car, level, target);
    if (!price) return;
    // Too little silver ends the call with an alert, before the payment or the level has changed.
    if (Silver() < *price) {
        DialogUtils::ShowAlertDialogByCurrency("silver", *price);
        return;
    }
    // A zero price, possible when the target equals the present level, takes nothing from the
    // profile.
    if (*price > 0) UserProfileExtensions::RemoveResource(*GlobalData::UserProfile, "silver", *price, "na", "na");
    car->SlotLevels[static_cast<std::size_t>(slot->slotIndex)] = target;
    if (CarContextManager::IsInstantiated()) CarContextManager::Instance()->UpdatePropertiesCar(car->Model.value_or(""));
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    slot->UpdateSlot(false, false);
    RefreshInventory(false);
    UpdateSelectedSlotInfo();
    RefreshSelectedButtons();
    // Runs last because installing closes the inventory and clears the selection. The flag check
    // is needed: for a card that is already installed, OnClickInstall would remove it.
    if (upgradeMax && context->IsShowInventoryInstallButton.Get()) OnClickInstall();
}

// Updates the existing widgets in place, where CreateInventory replaces them, so the selection is
// kept. Cards not yet recorded for the active model are recorded here too, with one save for all.
void CarUpgradeCardsController::RefreshInventory(bool withAnimation) {
    auto car = ActiveCar();
    const std::string model = car ? car->Model.value_or("") : std::string();
    bool changed = false;
    for (auto& handle : inventoryItems) {
        auto* item = handle.Get();
        if (!item) continue;
        if (auto* widget = item->card.Get())
            if (auto* data = widget->cardData();
                data && std::find(data->CarModels.begin(), data->CarModels.end(), model) == data->CarModels.end()) {
                data->CarModels.push_back(model);
                changed = true;
            }
        item->UpdateProperties(withAnimation);
    }
    if (changed) EventManager::DispatchEvent("SAVE_GAME");
    RefreshSelectedButtons();
    UpdateSelectedSlotInfo();
    RefreshDebugInfo();
}

// The preview comes after the slot refresh, which puts the rating back to the installed one.
void CarUpgradeCardsController::OnCarTechUpdated(Events::Event&) {
    RefreshInventory(false);
    RefreshSlots(false);
    if (auto* item = SelectedCard()) {
        ShowChangedParams(item->CardId(), true);
    } else {
        ShowChangedParams(std::string(), false);
    }
    UpdateBlueprints();
}

void CarUpgradeCardsController::OnCardUpgrade(Events::Event&) { RefreshInventory(true); }

// Unlike OnCarTechUpdated, this refreshes the slots with animation, so the slot that just changed
// plays it.
void CarUpgradeCardsController::OnCardInstall(Events::Event&) {
    RefreshInventory(false);
    RefreshSlots(true);
    if (auto* item = SelectedCard()) {
        ShowChangedParams(item->CardId(), true);
    } else {
        ShowChangedParams(std::string(), false);
    }
}

// Silver and gold affect what can be afforded, so slots and buttons are refreshed; a resource of
// type "ucard" changes the cards themselves and refreshes the inventory. The markers are updated
// for every resource.
void CarUpgradeCardsController::OnResourcesChanged(Events::Event& e) {
    // The cast is unchecked, so this handler may be subscribed only to events of this type.
    const auto& id = static_cast<ProfileResourcesChangedEvent&>(e).ResourceId();
    if (const ResourceConfig* row = CardFields::Resource(id)) {
        if (row->id == "silver" || row->id == "gold") {
            RefreshSlots(false);
            UpdateSelectedSlotInfo();
            RefreshSelectedButtons();
        }
        if (row->type == "ucard") RefreshInventory(false);
    }
    UpdateCarListAndInventoryMarkers();
}

// The drag state is passed on as isShow: true previews the dragged card, false returns to the
// installed rating.
void CarUpgradeCardsController::OnCardDrag(Events::Event& e) {
    auto& drag = static_cast<CarCardDragEvent&>(e);
    ShowChangedParams(drag.cardData.Id.value_or(""), drag.state);
}

void CarUpgradeCardsController::OnTutorialInstall(Events::Event&) { OnClickInstall(); }
void CarUpgradeCardsController::OnTutorialUpgradeDialog(Events::Event&) { OnClickUpgrade(); }

/** @file card_part_inventory_container.cpp An inventory card against the active car's slot: installed, or the rating it would bring. */
#include "garage/cards/card_part_inventory_container.h"

#include "core/event_manager.h"
#include "core/utils/string_utils.h"
#include "garage/cards/card_fields.h"
#include "garage/cards/card_part_container.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

using namespace CardFields;

// Draws one inventory card and works out how installing it would change the active car's rating.
// `UpdateWith` stores the slot and card id and passes the record to the inner widget;
// `UpdateProperties` then compares that id with the one in the slot and writes the marker and the
// difference. The tutorial event, heard only while the component is enabled, ends in the same
// `OnClick` as a direct call.
void CardPartInventoryContainer::OnEnable() {
    EventManager::AddEventListener("TUTORIAL_PART_SELECT",
                                   Events::EventHandler::Bind(this, &CardPartInventoryContainer::OnTutorialSelect));
}

void CardPartInventoryContainer::OnDisable() {
    // Binds the same object and method as `OnEnable`; the two must stay in step for the listener
    // to be found.
    EventManager::RemoveEventListener("TUTORIAL_PART_SELECT",
                                      Events::EventHandler::Bind(this, &CardPartInventoryContainer::OnTutorialSelect));
}

void CardPartInventoryContainer::OnTutorialSelect(Events::Event&) {
    const engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    const auto siblings = parent->children();
    // Each enabled card hears the event, so only the first child of the parent answers it.
    if (!siblings.empty() && siblings.front() == &gameObject()) OnClick();
}

void CardPartInventoryContainer::UpdateWith(DataModel::CarCardData& _cardData, int _slotIndex) {
    slotIndex = _slotIndex;
    cardId_ = _cardData.Id.value_or("");
    // The widget takes the record before the refresh below, which would otherwise redraw its
    // previous card.
    if (auto* widget = card.Get()) widget->UpdateWith(_cardData);
    UpdateProperties(false);
}

void CardPartInventoryContainer::UpdateProperties(bool _withUpgradeAnimation) {
    if (auto* widget = card.Get()) widget->UpdateProperties(_withUpgradeAnimation);
    std::shared_ptr<DataModel::CarData> car =
        GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
    // The widget is already refreshed here; without a car or a valid slot, the markers are left as
    // they were.
    if (!car || slotIndex < 0 || slotIndex >= static_cast<int>(car->UpgradeCards.size())) return;
    const bool installed = car->UpgradeCards[static_cast<std::size_t>(slotIndex)].value_or("") == cardId_;
    IsInstalled(installed);
    IsMarkerNewPart(false);
    // Cleared before the installed check, so that an installed card does not keep an earlier
    // rating change.
    CogAdditional(std::string());
    if (installed) return;
    const int current = CarDataExtensions::GetCog(car.get(), false, true);
    // The card is tried on a copy, so the profile's car keeps its slot. Both ratings use the same
    // flags, which leaves the slot as the only difference.
    DataModel::CarData copy = DataModel::CarData::Copy(*car);
    copy.UpgradeCards[static_cast<std::size_t>(slotIndex)] = cardId_;
    const int candidate = CarDataExtensions::GetCog(&copy, false, true);
    if (candidate == current) {
        CogColor({1, 1, 1, 1});
        return;
    }
    const int diff = candidate - current;
    // `std::to_string` supplies the minus itself, so only a gain needs a sign: 120 to 135 gives
    // "+15", 120 to 112 gives "-8".
    CogAdditional(StringUtils::Prefixed(diff > 0 ? "+" : "", std::to_string(diff)));
    CogColor(diff > 0 ? cogColorPositiv : cogColorNegative);
}

void CardPartInventoryContainer::OnClick() {
    // An unset action is skipped, since calling an empty `std::function` throws.
    if (isCanClick && OnClickAction) OnClickAction(*this);
}

bool CardPartInventoryContainer::SelectedBorder() const { return IsShown(SelectedBorderField); }
void CardPartInventoryContainer::SelectedBorder(bool v) { Show(SelectedBorderField, v); }
bool CardPartInventoryContainer::IsInstalled() const { return IsShown(IsInstalledField); }
void CardPartInventoryContainer::IsInstalled(bool v) { Show(IsInstalledField, v); }
bool CardPartInventoryContainer::IsMarkerNewPart() const { return IsShown(IsMarkerNewPartField); }
void CardPartInventoryContainer::IsMarkerNewPart(bool v) { Show(IsMarkerNewPartField, v); }
std::string CardPartInventoryContainer::CogAdditional() const { return GetText(CogAdditionalField); }
void CardPartInventoryContainer::CogAdditional(const std::string& v) { SetText(CogAdditionalField, v); }
engine::ui::Color CardPartInventoryContainer::CogColor() const {
    const auto* text = CogColorField.Get();
    return text ? text->color : engine::ui::Color{1, 1, 1, 1};
}
void CardPartInventoryContainer::CogColor(const engine::ui::Color& v) {
    if (auto* text = CogColorField.Get()) text->color = v;
}

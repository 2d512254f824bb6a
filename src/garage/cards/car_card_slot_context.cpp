/** @file car_card_slot_context.cpp Slot markers: cards to install, a better unseen card, a card ready to upgrade. */
#include "garage/cards/car_card_slot_context.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/rarity_utils.h"
#include "garage/cards/car_card_info_controller.h"
#include "garage/cards/card_fields.h"
#include "garage/rules/card_slot_utils.h"
#include "profile/data_model_utils_cards.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Works out what one slot of the active car shows: for a filled slot, whether a better card or an
// upgrade is waiting; for an empty one, how many cards would fit. Initialize must come first,
// because Update relies on the slot index and card type it stores. Update then reads the car and
// the profile afresh and rewrites the markers. Clicking a filled slot opens the card dialog.
int RarityIndex(const std::string& id) {
    const ResourceConfig* res = CardFields::Resource(id);
    return RarityUtils::GetRaritySortingIndex(res ? res->rarity : std::string());
}

// A brand without a row gets 0, which ranks ahead of positive indexes because the lower index wins
// a tie in Update.
int BrandIndex(const CarUpgradeCardsConfig& row) {
    const BrandsConfig* brand = CardFields::Brand(row.brand);
    return brand ? brand->sortIndex : 0;
}

}  // namespace

void CarCardSlotContext::Initialize(int slotIndex) {
    SlotIndex = slotIndex;
    cardType = CarUpgradeCardsConfig::GetSlotType(slotIndex);
    Title = LocalizationManager::Get(cardType);
    Update(true);
}

void CarCardSlotContext::Update(bool showAnimatedMarkers) {
    if (!GlobalData::UserProfile) return;
    auto car = UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile);
    if (!car) return;
    auto& profile = *GlobalData::Profile();
    const std::string id = car->UpgradeCards[static_cast<std::size_t>(SlotIndex)].value_or("");
    const std::string model = car->Model.value_or("");
    newCardsList.clear();
    // Cleared up front because each branch sets only its own markers. A slot filled since the last
    // update would otherwise keep its install marker.
    IsMarkerCanInstall = false;
    IsMarkerNewPart = false;
    IsMarkerCanUpgrade = false;
    IsLocked = false;
    const DataModel::CarCardData* installed = nullptr;
    for (const auto& card : profile.CarUpgradeCards)
        if (card.Id.value_or("") == id) installed = &card;
    const CarUpgradeCardsConfig* row = id.empty() ? nullptr : CardFields::CardRow(id);
    if (!id.empty() && installed && row) {
        IsEmtpy = false;
        IsFilled = true;
        IsMarker = false;
        MarkerCount = std::string();
        const int level = CardSlotUtils::ShownLevel(*installed);
        const int rarity = RarityIndex(id);
        const int brand = BrandIndex(*row);
        for (const auto& card : profile.CarUpgradeCards) {
            const std::string other = card.Id.value_or("");
            // A card that already lists this car's model has been seen on it and is not offered
            // again.
            if (std::find(card.CarModels.begin(), card.CarModels.end(), model) != card.CarModels.end()) continue;
            const int otherLevel = CardSlotUtils::ShownLevel(card);
            if (otherLevel < level) continue;
            const CarUpgradeCardsConfig* otherRow = CardFields::CardRow(other);
            if (!otherRow || otherRow->type != row->type) continue;
            const int otherRarity = RarityIndex(other);
            // Lower levels are already gone, so rarity and brand only decide between equal levels.
            // Against level 3, rarity 2, brand 4, any level 4 card wins, and so does level 3,
            // rarity 2, brand 3. The installed card ties with itself and drops out.
            const bool better = otherLevel > level || (otherRarity > rarity) ||
                                (otherRarity == rarity && BrandIndex(*otherRow) < brand);
            if (!better) continue;
            IsMarker = true;
            IsMarkerNewPart = showAnimatedMarkers;
            // Stays at 1 however many better cards are found; newCardsList holds them all.
            MarkerCount = std::string("1");
            newCardsList.push_back(other);
        }
        // A better card takes precedence over the upgrade marker, so the two are not shown
        // together.
        if (!IsMarkerNewPart.Get()) {
            bool needMoney = false, needLvl = false, needCards = false;
            DataModelUtils::IsReadyToUpgrade(*installed, needMoney, needLvl, needCards);
            // Enough duplicates light this marker, even when money or level still falls short.
            IsMarkerCanUpgrade = showAnimatedMarkers && !needCards;
        }
    } else {
        // An installed id the profile no longer holds shows as an empty slot.
        IsEmtpy = true;
        IsFilled = false;
        int count = 0;
        if (GlobalData::Configurations)
            for (const auto& config : GlobalData::Configurations->CarUpgradeCards) {
                if (config.type != cardType) continue;
                // Stops at the first match, so a configured card counts once however often the
                // profile lists it. With three cards of this type configured and two held, the
                // marker reads 2.
                for (const auto& card : profile.CarUpgradeCards)
                    if (card.Id.value_or("") == config.id) {
                        ++count;
                        break;
                    }
            }
        MarkerCount = std::to_string(count);
        IsMarker = count > 0;
        IsMarkerCanInstall = count > 0 && showAnimatedMarkers;
    }
    SlotLevel = CardSlotUtils::SlotLevel(*car, SlotIndex);
}

void CarCardSlotContext::OnClick() {
    if (!GlobalData::UserProfile || !UiController::IsInstantiated()) return;
    auto car = UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile);
    if (!car) return;
    const std::string id = car->UpgradeCards[static_cast<std::size_t>(SlotIndex)].value_or("");
    if (id.empty()) return;
    // Opened as not installable and from the garage, so the dialog can offer removal of the
    // installed card.
    if (auto* dialog = UiController::Instance()->ShowDialog<CarCardInfoController>(DialogNameConstants::CAR_CARD_INFO))
        dialog->Initialize(id, false, true);
}

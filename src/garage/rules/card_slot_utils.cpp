/** @file card_slot_utils.cpp Slot prices read from the stock configuration, and the card orders of the inventory. */
#include "garage/rules/card_slot_utils.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/rarity_utils.h"
#include "core/console.h"
#include "profile/data_model_utils_cards.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace CardSlotUtils {

namespace {

// The lookup uses find, so an unknown id adds nothing to the table; the caller gets null and must
// test for it.
const ResourceConfig* Resource(const std::string& id) {
    if (!GlobalData::Configurations) return nullptr;
    const auto& table = GlobalData::Configurations->Resources_dic;
    const auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

// An unknown brand gets 0 and so sorts ahead of the brands with a positive index.
int BrandIndex(const std::string& brand) {
    if (!GlobalData::Configurations) return 0;
    for (const auto& row : GlobalData::Configurations->Brands)
        if (row.id == brand) return row.sortIndex;
    return 0;
}

}  // namespace

// A list of n prices leads from level 1 to level n + 1, so with four prices a saved 0 becomes 1
// and a saved 9 becomes 5. A card without a row has no steps and is at level 1.
int StoredLevel(const DataModel::CarCardDataBase& card) {
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(card.Id.value_or(""));
    const int steps = row ? static_cast<int>(row->cardsPerLevel.size()) : 0;
    return std::clamp(card.Level, 1, steps + 1);
}

// The shift puts the top level at 10 for every card. With nine steps, level 1 shows as 1; with
// four steps, level 1 shows as 6 and level 5 as 10.
int ShownLevel(const DataModel::CarCardDataBase& card) {
    const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(card.Id.value_or(""));
    const int steps = row ? static_cast<int>(row->cardsPerLevel.size()) : 0;
    return StoredLevel(card) + 9 - steps;
}

int SlotLevelMax(const DataModel::CarData& car) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    return stock ? static_cast<int>(stock->slotsUnlockPrice.size()) + 1 : 1;
}

// Saved levels are brought into the range the price list allows, and a slot with no saved level
// counts as level 1.
int SlotLevel(const DataModel::CarData& car, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(car.SlotLevels.size())) return 1;
    return std::clamp(car.SlotLevels[static_cast<std::size_t>(slotIndex)], 1, SlotLevelMax(car));
}

// Level n's entry, at index n - 1, pays for the step to n + 1. With prices {100, 200, 300}, going
// from 1 to 3 costs 100 + 200 = 300. An empty result means that no price is known, which callers
// must keep apart from 0.
std::optional<int> SlotPrice(const DataModel::CarData& car, int from, int to) {
    // Nothing to climb costs 0, even for a car with no stock configuration, so this test comes
    // before the lookup.
    if (to <= from) return 0;
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    const std::size_t last = static_cast<std::size_t>(std::max(to - 1, 0));
    if (!stock || from < 1 || stock->slotsUnlockPrice.size() < last) {
        Console::Warning("[CardSlotUtils] no slot price of \"" + car.Model.value_or("") + "\" from level " +
                         std::to_string(from) + " to " + std::to_string(to));
        return std::nullopt;
    }
    int sum = 0;
    for (int level = from; level < to; ++level) sum += stock->slotsUnlockPrice[static_cast<std::size_t>(level - 1)];
    return sum;
}

// The pointers lead into the caller's vector, so it must not grow, shrink or be reordered while
// they are in use. An empty list of types selects no card.
std::vector<DataModel::CarCardData*> InventoryCards(std::vector<DataModel::CarCardData>& cards,
                                                    const std::vector<std::string>& types) {
    // The sort keys are worked out once for each card, so that comparisons need no table lookups.
    struct Entry {
        DataModel::CarCardData* card;
        int level, rarity, brand;
    };
    std::vector<Entry> entries;
    for (auto& card : cards) {
        const std::string id = card.Id.value_or("");
        const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(id);
        if (!row) {
            Console::Warning("[CardSlotUtils] the card \"" + id + "\" has no row: left out");
            continue;
        }
        if (std::find(types.begin(), types.end(), row->type) == types.end()) continue;
        const ResourceConfig* res = Resource(id);
        entries.push_back({&card, ShownLevel(card),
                           RarityUtils::GetRaritySortingIndex(res ? res->rarity : std::string()), BrandIndex(row->brand)});
    }
    // Higher shown levels come first, then higher rarity, then the lower brand index. Cards equal
    // in all three keep the order they have in the profile, so the list does not shuffle between
    // calls.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.level != b.level) return a.level > b.level;
        if (a.rarity != b.rarity) return a.rarity > b.rarity;
        return a.brand < b.brand;
    });
    std::vector<DataModel::CarCardData*> out;
    for (const auto& e : entries) out.push_back(e.card);
    return out;
}

int InventoryMarkerCount(const std::vector<DataModel::CarCardData>& cards) {
    if (!GlobalData::UserProfile) return 0;
    int count = 0;
    for (const auto& card : cards) {
        const CarUpgradeCardsConfig* row = DataModelUtils::GetCardConfig(card.Id.value_or(""));
        // Leaving here keeps a card without a row from reaching GetResource, which would create an
        // empty resource under its id.
        if (!row) continue;
        const int steps = static_cast<int>(row->cardsPerLevel.size());
        const int level = StoredLevel(card);
        if (level >= steps) continue;
        // What is held is compared with the price of the card's present level. StoredLevel is at
        // least 1, so the index cannot fall below 0.
        if (UserProfileExtensions::GetResource(*GlobalData::UserProfile, card.Id.value_or("")) >=
            row->cardsPerLevel[static_cast<std::size_t>(level - 1)])
            ++count;
    }
    return count;
}

}  // namespace CardSlotUtils

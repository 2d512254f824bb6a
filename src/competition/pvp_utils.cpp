/** @file pvp_utils.cpp PvP rival cars, cards, levels, points, race kinds and stakes. */
#include "competition/pvp_utils.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "config/configuration_errors.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/rarity_utils.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/extensions.h"
#include "engine/random.h"
#include "garage/rules/car_utils.h"
#include "garage/rules/card_utils.h"
#include "profile/car_data_extensions_params.h"
#include "profile/data_model_utils_cards.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/nickname_generator.h"
#include "state/global_data.h"

namespace PvpUtils {

namespace {

using DataModel::Constants::ResourceIdConstants;
using DataModel::Constants::ResourceItem;

// Draws PvP rivals from the player's own progress and works out the cog of a stored one.
// GetPvpRival puts a rival together from GetCarData, GenerateRaceType and GenerateRate, which look
// at the rivals already saved to vary the new one. A caller drawing a set must therefore clear the
// old one and save each rival before asking for the next. GenerateCards fits the car with cards
// picked around the per-type averages of GetAvgCards. GetRivalMaxCog reads those cards back from
// their "id:level" text.
void Log(const std::string& text) { Console::Log(std::string(kLogPrefix) + " " + text); }

// The static empty list gives callers a valid reference when no profile is loaded. Otherwise this
// is the live list, which grows as rivals are stored.
const std::vector<PvpSlot>& SavedSlots() {
    static const std::vector<PvpSlot> none;
    const auto& user = GlobalData::UserProfile;
    return user && user->UserProfileData ? user->UserProfileData->PvpSlots : none;
}

// Ties go to the even number under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

/// Both ends included.
int RandomInt(int from, int to) { return to <= from ? from : engine::Random::Range(from, to + 1); }

struct Rate {
    int min;
    int base;
    int max;
};

Rate RateConstant(std::string_view key, Rate fallback) {
    if (!ConfigurationsExtensions::HasConstant(key)) return fallback;
    const auto parts = ConfigurationsExtensions::GetConstantArray(key);
    std::vector<int> numbers;
    for (const auto& part : parts)
        if (const auto n = ConfigText::ParseInt(ConfigText::Trim(part))) numbers.push_back(*n);
    // Both counts matter: the four parts 100, x, 50, 10000 hold three integers but are still
    // refused, as skipping a part could shift the others between min, base and max.
    if (parts.size() != 3 || numbers.size() != 3) {
        ConfigurationErrors::ReportNotFound("Constants row " + std::string(key) + " field value: three integers min, base, max");
        return fallback;
    }
    return {numbers[0], numbers[1], numbers[2]};
}

const CarUpgradeCardsConfig* CardRow(std::string_view id) {
    for (const auto& row : GlobalData::Configurations->CarUpgradeCards)
        if (row.id == id) return &row;
    return nullptr;
}

const BrandsConfig* BrandRow(std::string_view id) {
    for (const auto& row : GlobalData::Configurations->Brands)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

int GetRivalMaxCog(const PvpSlot& slot) {
    // Without a car or its configuration row the cog is 0; past that return `slot.carData` is
    // known to be set.
    const CarConfig* stock = slot.carData ? ConfigurationsExtensions::GetStockConfiguration(*slot.carData) : nullptr;
    if (!stock) {
        Log("rival car " + (slot.carData ? slot.carData->Model.value_or("") : std::string("(none)")) +
            " is not in the configuration: max cog 0");
        return 0;
    }
    // Positions matter: a card's bonus belongs to its slot.
    std::vector<DataModel::CarCardData> cards(slot.carData->UpgradeCards.size());
    // Points into `cards`, which has its full size already and must not grow, or the pointers
    // would dangle. A null entry stands for an empty slot.
    std::vector<const DataModel::CarCardData*> installed(cards.size(), nullptr);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const auto& entry = slot.carData->UpgradeCards[i];
        if (!entry || entry->empty()) continue;
        if (auto card = CardUtils::ParseShownCard(*entry)) {
            cards[i] = std::move(*card);
            installed[i] = &cards[i];
        } else {
            Log("rival card '" + *entry + "' does not read as 'card id:level': counted as no card");
        }
    }
    return CarDataExtensions::CalculateCog(*stock, slot.carData->Stars, installed);
}

std::string SlotName(PvpSlotEnum slot) {
    switch (slot) {
        case PvpSlotEnum::Slot01: return "Slot01";
        case PvpSlotEnum::Slot02: return "Slot02";
        case PvpSlotEnum::Slot03: return "Slot03";
    }
    return std::to_string(static_cast<int>(slot));
}

// A missing car does not stop the rest: `carData` may be null in the result, which the dialog's
// Fault later rejects.
PvpSlot GetPvpRival(PvpSlotEnum slot) {
    PvpSlot rival;
    rival.slot = slot;
    rival.carData = GetCarData(slot);
    rival.playerID = std::string();
    rival.name = NicknameGenerator::GenerateNickname();

    const auto& config = GlobalData::Configurations;
    std::vector<std::string> avatars;
    std::vector<std::string> flags;
    for (const auto& row : config->Avatars) {
        if (row.group == AvatarConfig::AVATAR_GROUP) avatars.push_back(row.name);
        if (row.group == AvatarConfig::FLAG_GROUP &&
            std::find(AvatarConfig::ALLOWED_BOTS_FLAGS.begin(), AvatarConfig::ALLOWED_BOTS_FLAGS.end(), row.name) !=
                AvatarConfig::ALLOWED_BOTS_FLAGS.end())
            flags.push_back(row.name);
    }
    if (!avatars.empty()) rival.avatar = Extensions::GetRandom(avatars);
    if (!flags.empty()) rival.flag = Extensions::GetRandom(flags);

    UserData* user = GlobalData::UserProfile.get();
    const PlayerLevelConfig* level = user ? ConfigurationsExtensions::GetLevelCurrent(*user) : nullptr;
    const int index = level ? level->index : 1;
    // One level either side of the player's. At index 1 the draw is 0 to 2 and the 0 is lifted to
    // 1; without a known level the index is taken as 1.
    rival.level = std::max(1, RandomInt(index - 1, index + 1));

    const int points = user ? UserProfileExtensions::GetResource(*user, ResourceIdConstants::PVP_POINTS) : 0;
    // Within a fifth of the player's points, at least 10, cut down to a multiple of 5: 200 points
    // give a range of 160 to 240, and a draw of 173.6 becomes 170. With 0 points the result is 10.
    const float drawn = engine::Random::Range(0.8f * static_cast<float>(points), 1.2f * static_cast<float>(points));
    rival.pvp_points = static_cast<int>(std::max(10.0f, drawn)) / 5 * 5;

    rival.raceType = GenerateRaceType();
    rival.rate = GenerateRate();
    return rival;
}

std::shared_ptr<DataModel::CarData> GetCarData(PvpSlotEnum slot) {
    const auto& user = GlobalData::UserProfile;
    if (!user || user->Cars.empty()) {
        Console::Error(std::string(kLogPrefix) + " the player has no car to model a rival's on");
        return nullptr;
    }
    auto drawn = Extensions::GetRandom(user->Cars);
    const auto taken = [&](const std::shared_ptr<DataModel::CarData>& car) {
        return car && std::any_of(SavedSlots().begin(), SavedSlots().end(), [&](const PvpSlot& s) {
                   return s.carData && s.carData->Model == car->Model;
               });
    };
    // One more draw, not a search: it can return the same car again, and must do so when the
    // player owns only one.
    if (taken(drawn)) drawn = Extensions::GetRandom(user->Cars);
    const CarConfig* model = drawn ? ConfigurationsExtensions::GetStockConfiguration(*drawn) : nullptr;
    if (!model) {
        ConfigurationErrors::ReportNotFound("Cars row " + (drawn ? drawn->Model.value_or("") : std::string()) +
                                            " for a PvP rival");
        return nullptr;
    }
    // A new car of that model, so that the cards set below do not land on the player's own, which
    // `drawn` shares. The stars are carried over, the player's cards are not.
    auto car = CarUtils::GenerateCar(*model);
    car->Stars = drawn->Stars;
    car->UpgradeCards = GenerateCards(slot);
    Log("Slot(" + SlotName(slot) + "), Model:(" + model->id + "), Stars:(" +
        std::to_string(car->Stars) + ")");
    return car;
}

// Sums the player's cards into one record per card type, then divides by the count. Cards without
// a configuration row are left out; one whose brand row is missing counts with brand 0.
std::vector<PvpAvgCard> GetAvgCards(bool log) {
    std::vector<PvpAvgCard> records;
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData || !GlobalData::Configurations) return records;
    for (const auto& card : user->UserProfileData->CarUpgradeCards) {
        const CarUpgradeCardsConfig* row = CardRow(card.Id.value_or(""));
        if (!row) continue;
        const BrandsConfig* brand = BrandRow(row->brand);
        auto found = std::find_if(records.begin(), records.end(), [&](const PvpAvgCard& r) { return r.type == row->type; });
        if (found == records.end()) {
            records.push_back(PvpAvgCard{});
            records.back().type = row->type;
            found = records.end() - 1;
        }
        const int level = DataModelUtils::GetLevel(card);
        found->count += 1;
        found->brand += brand ? brand->sortIndex : 0;
        found->level += level;
        found->rarity += RarityUtils::GetRaritySortingIndex(row->rarity);
        // A `minLevel` of 0 marks a record with no card yet, so the first level replaces it.
        found->minLevel = found->minLevel == 0 ? level : std::min(found->minLevel, level);
        found->maxLevel = std::max(found->maxLevel, level);
    }
    // Until here brand, level and rarity hold sums. Levels 2, 3 and 8 add up to 13 and give 4,
    // with 2 and 8 kept as the ends.
    for (auto& r : records) {
        const double count = static_cast<double>(r.count);
        r.brand = GetRoundBrand(RoundHalfEven(r.brand / count));
        r.level = RoundHalfEven(r.level / count);
        r.rarity = RoundHalfEven(r.rarity / count);
        if (log)
            Log("AvgCards: Type(" + r.type + "), Count(" + std::to_string(r.count) + "), Brand(" +
                std::to_string(r.brand) + "), Level(" + std::to_string(r.minLevel) + "-" + std::to_string(r.level) +
                "-" + std::to_string(r.maxLevel) + "), Rarity(" + std::to_string(r.rarity) + ")");
    }
    return records;
}

PvpAvgCar GetAvgCar(bool log) {
    PvpAvgCar average;
    const auto& user = GlobalData::UserProfile;
    if (!user || !GlobalData::Configurations) return average;
    int stars = 0;
    int rarity = 0;
    for (const auto& car : user->Cars) {
        if (!car) continue;
        ++average.count;
        stars += car->Stars;
        if (const CarConfig* model = ConfigurationsExtensions::GetStockConfiguration(*car)) {
            const auto& resources = GlobalData::Configurations->Resources_dic;
            const auto blueprint = resources.find(model->blueprintId);
            // The rarity is that of the car's blueprint. A car with no configuration row or
            // blueprint adds 0 but is still in the count, which lowers the average.
            if (blueprint != resources.end()) rarity += RarityUtils::GetRaritySortingIndex(blueprint->second->rarity);
        }
    }
    if (average.count > 0) {
        average.stars = RoundHalfEven(static_cast<double>(stars) / average.count);
        average.rarity = RoundHalfEven(static_cast<double>(rarity) / average.count);
    }
    if (log)
        Log("AvgCar: Count(" + std::to_string(average.count) + "), Stars(" + std::to_string(average.stars) +
            "), Rarity(" + std::to_string(average.rarity) + ")");
    return average;
}

// Sorted from high to low, the first index at or below the average is the lower neighbour and the
// one before it the upper. With brands at 30, 20 and 10, an average of 16 lies 6 above 10, more
// than half the gap, and gives 20; 15 gives 10.
int GetRoundBrand(int average) {
    std::vector<int> indexes;
    for (const auto& row : GlobalData::Configurations->Brands) indexes.push_back(row.sortIndex);
    std::stable_sort(indexes.begin(), indexes.end(), std::greater<>());
    const auto lower = std::find_if(indexes.begin(), indexes.end(), [&](int s) { return s <= average; });
    if (lower == indexes.end()) {
        // Below every brand: the lowest brand is the nearest there is.
        Console::Error(std::string(kLogPrefix) + " no brand at or below the average " + std::to_string(average));
        return indexes.empty() ? average : indexes.back();
    }
    const int upper = lower == indexes.begin() ? *lower : *(lower - 1);
    if (average - *lower > std::abs(upper - *lower) / 2) return upper;
    return *lower;
}

Cards GenerateCards(PvpSlotEnum slot) {
    Cards cards;
    const auto& config = GlobalData::Configurations;
    if (!config || config->Brands.empty()) return cards;
    for (const auto& average : GetAvgCards(false)) {
        const BrandsConfig brand = Extensions::GetRandom(config->Brands);
        // From one below the average to one above, but no higher than 3 for averages up to 4: an
        // average of 2 draws 1 to 3, one of 3 draws 2 or 3.
        const int rarity = RandomInt(std::max(1, average.rarity - 1), std::min(4, average.rarity + 2) - 1);
        const int level = RandomInt(average.minLevel, average.maxLevel);
        const std::string rarityName = RarityUtils::GetRarityBySortingIndex(rarity);
        const CarUpgradeCardsConfig* row = nullptr;
        for (const auto& candidate : config->CarUpgradeCards)
            if (candidate.type == average.type && candidate.brand == brand.id && candidate.rarity == rarityName) {
                row = &candidate;
                break;
            }
        // When no card has this type, brand and rarity the slot stays empty rather than being
        // drawn again; an index outside the array is skipped.
        const int index = CarUpgradeCardsConfig::GetSlotIndex(average.type);
        if (row && index >= 0 && static_cast<std::size_t>(index) < cards.size())
            cards[static_cast<std::size_t>(index)] = row->id + ":" + std::to_string(level);
        Log("Slot:(" + SlotName(slot) + "), Card type:(" + average.type + "), Brand:(" + brand.id +
            "), Rarity:(" + rarityName + "), Level:(" + std::to_string(level) + "), Card ID:(" +
            (row ? row->id : std::string("NULL")) + ")");
    }
    return cards;
}

std::string GenerateRaceType() {
    // No ghost run: its ghost has no collider and meets no brake zone, which every built-in track
    // makes the player's car slow in, so a stake on it could only be lost.
    std::vector<std::string> kinds{"DragRacers", "DragNRace"};
    std::string drawn = Extensions::GetRandom(kinds);
    const auto& saved = SavedSlots();
    // A kind already saved is swapped for the other one. With both saved the swap still happens,
    // so a third rival repeats a kind.
    if (std::any_of(saved.begin(), saved.end(), [&](const PvpSlot& s) { return s.raceType == drawn; })) {
        std::erase(kinds, drawn);
        drawn = Extensions::GetRandom(kinds);
    }
    return drawn;
}

ResourceItem GenerateRate() {
    const std::string silver(ResourceIdConstants::SILVER);
    const std::string gold(ResourceIdConstants::GOLD);
    const auto& saved = SavedSlots();
    // Drawn one after another from an empty list, three rivals get two silver stakes and one gold:
    // two silver ones force gold, and a gold one leaves only silver.
    const auto silverSlots = std::count_if(saved.begin(), saved.end(), [&](const PvpSlot& s) { return s.rate.Id == silver; });
    const bool goldSlot = std::any_of(saved.begin(), saved.end(), [&](const PvpSlot& s) { return s.rate.Id == gold; });
    std::string kind = silver;
    if (silverSlots > 1) kind = gold;
    else if (!goldSlot) kind = Extensions::GetRandom(std::vector<std::string>{silver, gold});

    const auto& user = GlobalData::UserProfile;
    const int w = user && user->UserProfileData ? user->UserProfileData->PvpWins * 10 : 0;
    const bool isSilver = kind == silver;
    const Rate rate = isSilver ? RateConstant("pvpSilverRate", {100, 50, 10000}) : RateConstant("pvpGoldRate", {5, 50, 1000});
    const int balance = user ? UserProfileExtensions::GetResource(*user, kind) : 0;
    const float factor = engine::Random::Range(0.8f, 1.2f);
    // About `base` percent of the balance, plus ten percentage points a win, give or take a fifth.
    // 2350 silver, 3 wins, base 50 and factor 1.0 give 23 * 80 = 1840. A balance below 100 gives
    // 0, which the clamp lifts to the minimum, so the stake can exceed what the player holds.
    int amount = static_cast<int>(static_cast<float>(balance / 100) * factor * static_cast<float>(rate.base + w));
    // std::clamp needs an upper bound no lower than its lower one, which a configured max under
    // min would break.
    amount = std::clamp(amount, rate.min, std::max(rate.min, rate.max));
    if (isSilver) amount = amount / 10 * 10;
    return ResourceItem(kind, amount);
}

}  // namespace PvpUtils

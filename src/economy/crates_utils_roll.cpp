/** @file crates_utils_roll.cpp The crate loot roll: card count, pool, guarantees, rarity spread and the day's new cars. */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/extensions.h"
#include "economy/boosters_utils.h"
#include "economy/crates_utils.h"
#include "engine/random.h"
#include "profile/data_model_utils_cards.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace CratesUtils {

using DataModel::Constants::ResourceItem;

namespace {

// One rarity: its share of the cards in RarityFill, and the constant that caps the first stack of
// an upgrade card the player has no record of.
struct Rarity {
    std::string_view name;
    int weight;
    const char* firstTimeMax;
};
// The order matters: RarityFill gives the rounding difference to the first rarity with a target,
// so to common whenever common has one.
constexpr std::array<Rarity, 4> kRarities{{{"common", 150, "common_card_first_time_max"},
                                           {"rare", 50, "rare_card_first_time_max"},
                                           {"epic", 10, "epic_card_first_time_max"},
                                           {"legend", 1, "legend_card_first_time_max"}}};
// Must equal the sum of the weights above, 150 + 50 + 10 + 1; a changed weight has to be changed
// here too.
constexpr int kWeightSum = 211;
// Boosters are counted in whole millionths so that the card count is computed in integers.
constexpr std::int64_t kBoosterScale = 1'000'000;

// A minimum number of cards of one rarity, read from an entry such as "rare-2".
struct Guarantee {
    std::string rarity;
    int count = 0;
};

// A faulty crate row is told once per run, not at every opening.
void WarnOnce(const LeagueCratesConfig& crate, const std::string& what) {
    // The set lives as long as the process and is keyed by the full line, so two faults of one row
    // are both told.
    static std::set<std::string> told;
    const std::string line = "[CratesUtils] crate row \"" + crate.id + "\": " + what;
    if (told.insert(line).second) Console::Warning(line);
}

// Null without a configuration or for an unknown id; TypeOf and RarityOf turn that into an empty
// text, which matches no kind and no rarity.
const ResourceConfig* Resource(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    const auto it = config->Resources_dic.find(id);
    return it == config->Resources_dic.end() ? nullptr : it->second;
}

std::string TypeOf(const std::string& id) {
    const ResourceConfig* row = Resource(id);
    return row ? row->type : std::string();
}

std::string RarityOf(const std::string& id) {
    const ResourceConfig* row = Resource(id);
    return row ? row->rarity : std::string();
}

bool IsBlueprint(const std::string& id) { return TypeOf(id) == "blueprint"; }

const CarConfig* CarOfBlueprint(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& car : config->Cars)
        if (car.blueprintId == id) return &car;
    return nullptr;
}

// The player's car whose stock configuration has that blueprint.
const DataModel::CarData* OwnedCarOf(const std::string& blueprintId) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return nullptr;
    // Empty entries in the car list are skipped, as is a car without a stock configuration.
    for (const auto& car : user->Cars)
        if (car)
            if (const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*car); stock && stock->blueprintId == blueprintId)
                return car.get();
    return nullptr;
}

// A new car is judged by ownership alone, so the answer for an id does not change during a roll,
// which credits nothing.
bool IsNewCar(const std::string& id) { return IsBlueprint(id) && !OwnedCarOf(id); }

int Held(const std::string& id) {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, id) : 0;
}

// Rounds towards positive infinity; `divisor` is positive.
int CeilDiv(int value, int divisor) { return value / divisor + (value % divisor > 0 ? 1 : 0); }

// The active booster's value in millionths; a missing, inactive or non-positive one counts as 1.
std::int64_t CardsBooster() {
    const auto& config = GlobalData::Configurations;
    if (!config || !BoostersUtils::CheckActiveBooster("booster_crate_cards")) return kBoosterScale;
    for (const auto& row : config->Boosters)
        if (row.id == "booster_crate_cards") {
            // Rounding to a whole number drops binary noise: 1.1 becomes 1,100,000, so 10 cards
            // make exactly 11, where a tiny excess would be rounded up to 12.
            const auto value = static_cast<std::int64_t>(std::llround(static_cast<double>(row.value) * kBoosterScale));
            return value > 0 ? value : kBoosterScale;
        }
    return kBoosterScale;
}

// Splits at the first minus: "rare-2" gives two rare cards. An unknown rarity, a missing or
// unreadable count or a negative one skips the entry, so no negative count reaches the reserve E.
std::vector<Guarantee> Guarantees(const LeagueCratesConfig& crate) {
    std::vector<Guarantee> list;
    for (const auto& entry : crate.cardsGuaranty) {
        const auto dash = entry.find('-');
        const std::string rarity = entry.substr(0, dash);
        std::optional<int> count;
        if (dash != std::string::npos) count = ConfigText::ParseInt(entry.substr(dash + 1));
        const bool known = std::any_of(kRarities.begin(), kRarities.end(), [&](const Rarity& r) { return r.name == rarity; });
        if (!known || !count || *count < 0) {
            WarnOnce(crate, "the guarantee \"" + entry + "\" is no rarity, a minus and a count; it is skipped");
            continue;
        }
        list.push_back({rarity, *count});
    }
    return list;
}

}  // namespace

std::vector<std::string> GetPrizePool(const LeagueCratesConfig& crate) {
    const DataModel::ProfileData* profile = GlobalData::Profile();
    // Without a profile no blueprint is held back as the market's car.
    const auto& marketCar = profile ? profile->LeagueMarket.NewCarBlueprintId : std::nullopt;
    std::vector<std::string> pool;
    for (const auto& id : crate.blueprintsPool) {
        const CarConfig* car = CarOfBlueprint(id);
        if (!Resource(id) || !car) {
            WarnOnce(crate, "the blueprint \"" + id + "\" is " + (car ? "no resource" : "of no car") + "; it is left out");
            continue;
        }
        if (car->active >= 1 && (!marketCar || *marketCar != id)) pool.push_back(id);
    }
    std::size_t k = 0;
    for (const auto& id : crate.partsPool) {
        if (!Resource(id)) {
            WarnOnce(crate, "the part \"" + id + "\" is no resource; it is left out");
            continue;
        }
        // Places 0, 2, 4 and so on until the pool ends, then appended. Blueprints a, b, c with
        // parts x, y give x, a, y, b, c; blueprint a alone with x, y, z gives x, a, y, z. A part
        // left out does not use up a place, since k counts only those put in.
        const std::size_t at = std::min(2 * k, pool.size());
        pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(at), id);
        ++k;
    }
    return pool;
}

namespace {

// Counts cards, not stacks: stacks of 3 and 2 rare cards give 5.
int RarityAmount(const std::vector<ResourceItem>& result, std::string_view rarity) {
    int sum = 0;
    for (const auto& item : result)
        if (RarityOf(item.Id) == rarity) sum += item.Amount;
    return sum;
}

// Removes the first match only and does nothing when the id is already gone, as after NewCarRule
// has cleared the pool.
void Erase(std::vector<std::string>& pool, const std::string& id) {
    if (auto it = std::find(pool.begin(), pool.end(), id); it != pool.end()) pool.erase(it);
}

// The pointer is good only until the result grows, so it must be used at once.
ResourceItem* Stack(std::vector<ResourceItem>& result, const std::string& id) {
    for (auto& item : result)
        if (item.Id == id) return &item;
    return nullptr;
}

// State of one roll.
struct Roll {
    // Cards still to hand out. TopUp may take it below zero, which the later steps read as nothing
    // left.
    int R = 0;
    // Cards held back for the guarantees; free draws may use only R - E.
    int E = 0;
    // Grants left. Each successful draw costs one, even when it adds to a stack already there.
    int S = 0;
    // Ids that can still be drawn; a drawn id is erased whether or not it gave anything.
    std::vector<std::string> P;
    std::vector<ResourceItem> result;
    // Set once the new car is settled, either handed out in this roll or barred by the day's
    // limit; NewCarRule then does nothing.
    bool F = false;
    // The new car's blueprint. RarityFill and Spread never add to it, and TopUp does so only as a
    // last resort.
    std::string K;

    // A crate hands out one new car at most; its blueprint is counted in the day's new cars.
    void NewCarRule(const std::string& id) {
        if (F) return;
        if (!CheckClearAllNewCars(id, P)) return;
        if (DataModel::ProfileData* profile = GlobalData::Profile()) ++profile->NewCarsPerDayReceived;
        F = true;
        K = id;
    }

    // Makes at most one draw per guarantee; MainLoop calls it again before each free draw, so a
    // guarantee still short gets further tries while cards, grants and pool last.
    void GuaranteePass(const std::vector<Guarantee>& guarantees) {
        for (const auto& g : guarantees) {
            if (S <= 0 || R <= 0 || P.empty()) return;
            // What is missing after everything rolled so far, free draws included; a guarantee
            // already met is passed by.
            const int t = g.count - RarityAmount(result, g.rarity);
            if (t < 1) continue;
            std::vector<std::string> ids;
            for (const auto& id : P)
                if (RarityOf(id) == g.rarity) ids.push_back(id);
            if (!ids.empty()) {
                const std::string id = Extensions::GetRandom(ids);
                // Offers the free cards or the missing ones, whichever is more. With R 10, E 2 and
                // 2 missing, 8 are offered; if 5 come back, E drops to 0 and R to 5.
                const int amount = GenerateRandomPrizeAmount(id, std::max(R - E, t)).Amount;
                if (amount >= 1) {
                    E -= std::min(t, amount);
                    R -= amount;
                    DataModelUtils::AddOrUpdate(result, {id, amount});
                    --S;
                    NewCarRule(id);
                }
                Erase(P, id);
                continue;
            }
            // The pool has run out of this rarity, so the cards go to a stack of it already
            // rolled. The id comes from the result, so Stack finds it.
            std::vector<std::string> stacks;
            for (const auto& item : result)
                if (RarityOf(item.Id) == g.rarity) stacks.push_back(item.Id);
            // No card of that rarity to be had: the guarantee is passed over.
            if (stacks.empty()) continue;
            const std::string id = Extensions::GetRandom(stacks);
            const int amount = GenerateRandomPrizeAmount(id, std::max(R - E, t)).Amount;
            if (amount < 1) continue;
            E -= std::min(t, amount);
            R -= amount;
            Stack(result, id)->Amount += amount;
            --S;
        }
    }

    // Guarantees go first, then one free draw per turn. It ends when cards, grants or pool run
    // out, or when all that is left is reserved; TopUp, RarityFill and Spread deal with the rest.
    void MainLoop(const std::vector<Guarantee>& guarantees) {
        while (R >= 1 && S >= 1) {
            GuaranteePass(guarantees);
            if (S < 1 || P.empty() || R - E < 1) return;
            std::vector<ResourceItem> weighted;
            // Every entry goes in with the same amount, so none outweighs another by it.
            for (const auto& id : P) weighted.emplace_back(id, 1);
            const std::string id = ConfigurationsUtils::GetRandomPrize(weighted).Id;
            // Erased before the amount is known, so an id that yields nothing cannot come up again
            // and the loop always shortens the pool.
            Erase(P, id);
            const int amount = GenerateRandomPrizeAmount(id, R - E).Amount;
            if (amount < 1) continue;
            R -= amount;
            DataModelUtils::AddOrUpdate(result, {id, amount});
            --S;
            NewCarRule(id);
        }
    }

    // Fills guarantees that MainLoop left short, by enlarging stacks of that rarity only; no new
    // stack is made. R is lowered without a check, so a guarantee can exceed the crate's card
    // count.
    void TopUp(const std::vector<Guarantee>& guarantees) {
        for (const auto& g : guarantees) {
            int u = g.count - RarityAmount(result, g.rarity);
            bool skipBlueprints = true;
            bool skipK = true;
            while (u >= 1) {
                // Compared after a full pass to see whether any stack took cards.
                const int before = u;
                for (auto& item : result) {
                    if (u <= 0) break;
                    if ((skipBlueprints && IsBlueprint(item.Id)) || (skipK && item.Id == K)) continue;
                    if (RarityOf(item.Id) != g.rarity) continue;
                    const int c = engine::Random::Range(1, std::min(5, u));
                    item.Amount += c;
                    R -= c;
                    u -= c;
                }
                if (u != before) continue;
                // Nothing may take the rest.
                if (!skipBlueprints && !skipK) break;
                // Widens the choice one step per fruitless pass: first neither blueprints nor K,
                // then other blueprints too, then K as well. The order of these two lines keeps
                // the steps apart.
                if (!skipBlueprints) skipK = false;
                skipBlueprints = false;
            }
        }
    }

    // Sets a target for each rarity from the whole count N and fills stacks towards it. Rarities
    // without a stack get no target, as there is nothing to enlarge.
    void RarityFill(int N) {
        std::array<int, kRarities.size()> targets{};
        int sum = 0;
        for (std::size_t i = 0; i < kRarities.size(); ++i) {
            const bool held = std::any_of(result.begin(), result.end(),
                                          [&](const ResourceItem& item) { return RarityOf(item.Id) == kRarities[i].name; });
            // With N 100 and only common and rare held, the shares are 71.09 and 23.70, rounded to
            // 71 and 24.
            const double share = static_cast<double>(held ? kRarities[i].weight : 0) / kWeightSum * N;
            targets[i] = static_cast<int>(std::nearbyint(share));
            sum += targets[i];
        }
        // Makes the targets add up to N: in that example the sum is 95, so common takes the
        // missing 5 and aims at 76.
        for (auto& target : targets)
            if (target >= 1) {
                target += N - sum;
                break;
            }
        for (std::size_t i = 0; i < kRarities.size(); ++i) {
            int A = std::max(0, targets[i] - RarityAmount(result, kRarities[i].name));
            int m = 0;
            // Counts the stacks that may grow here; blueprints are left at what the draws gave
            // them.
            for (const auto& item : result) m += RarityOf(item.Id) == kRarities[i].name && !IsBlueprint(item.Id);
            // The test for m also keeps the division below from dividing by zero.
            if (A == 0 || m == 0) continue;
            const int b = A / m;
            for (auto& item : result) {
                // A roll whose guarantees took more than its cards takes nothing back.
                if (A <= 0 || R <= 0) break;
                if (item.Id == K || IsBlueprint(item.Id) || RarityOf(item.Id) != kRarities[i].name) continue;
                // Draws from the even share up to nine above it, cut to what the rarity and the
                // roll have left. With A 20 over 3 stacks, b is 6 and the first draw lies between
                // 6 and 15; later stacks may get less or nothing.
                const int g = std::min({engine::Random::Range(b, b + 10), A, R});
                item.Amount += g;
                A -= g;
                R -= g;
            }
        }
    }

    // Deals out the remaining cards one at a time in result order, blueprints included: 5 cards
    // over three stacks add 2, 2 and 1.
    void Spread() {
        while (R >= 1) {
            const int before = R;
            for (auto& item : result) {
                if (R <= 0) break;
                if (item.Id == K) continue;
                ++item.Amount;
                --R;
            }
            // No stack could take a card, because the result is empty or holds only K; without
            // this the loop would never end.
            if (R == before) return;
        }
    }
};

}  // namespace

// The steps run in a fixed order: draws create the stacks, TopUp secures the guarantees,
// RarityFill brings the rarities near their shares, and Spread hands out what is left. Only the
// draws add card stacks, so the later steps depend on them.
std::vector<ResourceItem> GenerateRandomPrizes(const LeagueCratesConfig& crate) {
    Roll roll;
    // Computed in 64 bits: 5,000 cards times a million is already past the range of a 32-bit int.
    const std::int64_t cards = std::int64_t{crate.cardsTotalAmount} * CardsBooster();
    // Rounds up to whole cards: 7 cards with a booster of 1.5 make 10.5, so 11.
    const int N = static_cast<int>(cards / kBoosterScale + (cards % kBoosterScale > 0 ? 1 : 0));
    roll.R = N;
    roll.S = crate.maxSlots;
    roll.P = GetPrizePool(crate);
    const std::vector<Guarantee> guarantees = Guarantees(crate);
    for (const auto& g : guarantees) roll.E += g.count;
    const DataModel::ProfileData* profile = GlobalData::Profile();
    // Without a profile the day's limit is not applied.
    if (profile && profile->NewCarsPerDayReceived >= ConfigurationsExtensions::GetConstantInt("newCarsFromCratesPerDay")) {
        const std::vector<std::string> whole = roll.P;
        ClearAllNewCars(roll.P);
        // A pool of new cars only stays as it is.
        if (roll.P.empty()) roll.P = whole;
        // Set in advance, so NewCarRule neither clears the pool nor counts a car in this roll.
        roll.F = true;
    }
    roll.MainLoop(guarantees);
    roll.TopUp(guarantees);
    roll.RarityFill(N);
    roll.Spread();
    // Silver goes to the front first and gold then goes before it, which gives gold, silver,
    // cards.
    if (crate.money >= 1) roll.result.insert(roll.result.begin(), ResourceItem("silver", crate.money));
    if (crate.gold >= 1) roll.result.insert(roll.result.begin(), ResourceItem("gold", crate.gold));
    // A member is not moved out on return by itself; without the move the list would be copied.
    return std::move(roll.result);
}

ResourceItem GenerateRandomPrizeAmount(const std::string& resId, int maxCount) {
    const std::string type = TypeOf(resId);
    const int held = Held(resId);
    if (type == "blueprint") {
        const CarConfig* car = CarOfBlueprint(resId);
        if (!car) return {};
        const DataModel::CarData* owned = OwnedCarOf(resId);
        if (!owned) {
            const int first = car->blueprintsPerStar.empty() ? 0 : car->blueprintsPerStar.front();
            // A car not owned is offered at most the blueprints of its first star entry; an empty
            // list gives 0, which the draws treat as nothing.
            return {resId, std::min(maxCount, first)};
        }
        // What the car's next star needs (nothing at its top star).
        const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*owned);
        const auto& perStar = stock ? stock->blueprintsPerStar : car->blueprintsPerStar;
        const int starsMax = stock ? stock->starsMax : car->starsMax;
        const int stars = owned->Stars;
        // Stars is used directly as the index: a car with 1 star needs entry 1. An index outside
        // the list counts as no need.
        const int need = stars < starsMax && stars >= 0 && stars < static_cast<int>(perStar.size())
                             ? perStar[static_cast<std::size_t>(stars)]
                             : 0;
        // With 20 needed and 5 held, the choices are 15, maxCount, 7 and 5, so at most 5. At the
        // top star the need is 0 and the result is 1. The lower bound of 1 wins over maxCount, so
        // callers pass at least 1.
        return {resId, std::max(1, std::min({need - held, maxCount, CeilDiv(need, 3), 5}))};
    }
    if (type == "ucard") {
        const DataModel::ProfileData* profile = GlobalData::Profile();
        const DataModel::CarCardData* card = nullptr;
        if (profile)
            for (const auto& record : profile->CarUpgradeCards)
                if (record.Id == resId) {
                    card = &record;
                    break;
                }
        if (!card) {
            const std::string rarity = RarityOf(resId);
            int firstMax = 1;
            for (const auto& r : kRarities)
                if (r.name == rarity) firstMax = ConfigurationsExtensions::GetConstantInt(r.firstTimeMax);
            // A card without a record gets a random first stack. The upper bound is exclusive,
            // hence the + 1: with maxCount 10 and a cap of 3, the draw is 1 to 3.
            return {resId, engine::Random::Range(1, std::min(maxCount, firstMax) + 1)};
        }
        int perLevel = 0;
        if (const auto& config = GlobalData::Configurations)
            for (const auto& row : config->CarUpgradeCards)
                if (row.id == resId) {
                    // Levels count from 1, so level 1 reads entry 0. Past the last entry perLevel
                    // stays 0 and the card still yields 1.
                    const int at = card->Level - 1;
                    if (at >= 0 && at < static_cast<int>(row.cardsPerLevel.size())) perLevel = row.cardsPerLevel[static_cast<std::size_t>(at)];
                    break;
                }
        // At most two thirds of a level, rounded up: with 10 per level, 2 held and maxCount 50,
        // the choices are 8, 50 and 7, so 7.
        return {resId, std::max(1, std::min({perLevel - held, maxCount, CeilDiv(2 * perLevel, 3)}))};
    }
    return {};
}

void ClearAllNewCars(std::vector<std::string>& pool) {
    // Walks from the back, so erasing an entry does not shift those still to be checked; an empty
    // pool ends the loop at once.
    for (std::size_t i = pool.size(); i-- > 0;)
        if (IsNewCar(pool[i])) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
}

// Leaves the pool untouched when it answers false. An unknown id is no blueprint, so it also gives
// false.
bool CheckClearAllNewCars(const std::string& id, std::vector<std::string>& pool) {
    if (!IsNewCar(id)) return false;
    ClearAllNewCars(pool);
    return true;
}

}  // namespace CratesUtils

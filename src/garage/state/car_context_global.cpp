/** @file car_context_global.cpp Computing one car model's derived state and following its events. */
#include "garage/state/car_context_global.h"

#include <algorithm>
#include <set>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/rarity_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "garage/rules/car_data_extensions_skills.h"
#include "profile/car_data_extensions.h"
#include "profile/tuning_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace {

// Derives what the lists and tiles show of one car model from the player's profile and the
// configuration tables. UpdateProperties does the full computation, with one branch for an owned
// car and one for the stock car, and stores the results in public fields that other code copies.
// Between full updates, event handlers refresh health, fuel and the rank prize marker. The tech
// event instead compares the active car's rating with a stored baseline and turns a rise into
// tuning points.
constexpr const char* kEvents[] = {"CAR_TECH_UPDATED", "CAR_RANK_UPDATED", "CAR_HEALTH_UPDATED", "CAR_FUEL_UPDATED"};

const Configurations* Config() { return GlobalData::Configurations.get(); }

// Reading a resource creates it: a model without a blueprint holds none and adds no entry.
int Blueprints(const CarConfig& row) {
    // The empty id is ruled out before GetResource runs; without a profile the count is 0 as well.
    UserData* user = GlobalData::UserProfile.get();
    return user && !row.blueprintId.empty() ? UserProfileExtensions::GetResource(*user, row.blueprintId) : 0;
}

// A configuration without the row the rules need is warned once per model and kind.
void WarnMissing(const std::string& model, const char* what) {
    static std::set<std::string> warned;
    if (warned.insert(model + what).second)
        Console::Warning("[CarContextGlobal] " + model + ": no " + what + " reached; 0 and no progress are shown");
}

// Equal bounds give 0 instead of a division by zero, and values outside the bounds are clamped:
// 150 between 100 and 300 gives 0.25, 400 gives 1.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f); }

// An index outside the table reads as 0, so callers that treat the value as a price must check the
// range themselves.
int At(const std::vector<int>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0; }

const CarUpgradeCardsConfig* CardRow(const std::string& id) {
    if (const auto* config = Config())
        for (const auto& row : config->CarUpgradeCards)
            if (row.id == id) return &row;
    return nullptr;
}

// Puts cards with level tables of different lengths on one scale, where a card whose level equals
// its table length lands on 9. Level 3 of a 9-entry table stays 3, while level 3 of a 6-entry
// table becomes 6.
int AbsoluteLevel(const DataModel::CarCardData& card, const CarUpgradeCardsConfig& row) {
    return card.Level + 9 - static_cast<int>(row.cardsPerLevel.size());
}

// The rarity in the resource row takes precedence; the card row's own rarity serves when no
// resource row is found.
int RarityIndex(const CarUpgradeCardsConfig& row) {
    const auto* config = Config();
    if (config)
        if (auto it = config->Resources_dic.find(row.id); it != config->Resources_dic.end() && it->second)
            return RarityUtils::GetRaritySortingIndex(it->second->rarity);
    return RarityUtils::GetRaritySortingIndex(row.rarity);
}

// In UpdateCards the lower index wins a tie, so an unknown brand, at 0, ranks ahead of brands with
// positive indexes.
int BrandSortIndex(const std::string& brand) {
    if (const auto* config = Config())
        for (const auto& row : config->Brands)
            if (row.id == brand) return row.sortIndex;
    return 0;
}

const ResourceConfig* BlueprintConfig(const CarConfig& row) {
    const auto* config = Config();
    if (!config) return nullptr;
    auto it = config->Resources_dic.find(row.blueprintId);
    return it == config->Resources_dic.end() ? nullptr : it->second;
}

// The last matching row wins, so CarRacingRewards must be in ascending order of racingPointsMin.
// Null means that no threshold is reached or no configuration is loaded.
const CarRacingRewardsConfig* LastRankReached(int experience) {
    const CarRacingRewardsConfig* last = nullptr;
    if (const auto* config = Config())
        for (const auto& tier : config->CarRacingRewards)
            if (tier.racingPointsMin <= experience) last = &tier;
    return last;
}

}  // namespace

CarContextGlobal::CarContextGlobal(const CarConfig& config) : Source(config), Model(config.id) { Listen(true); }

CarContextGlobal::CarContextGlobal(const std::string& model) : Model(model) {
    if (const auto* config = Config())
        if (auto it = config->Cars_dic.find(model); it != config->Cars_dic.end() && it->second) Source = *it->second;
    // Keeps the id even for an empty row, since owned cars and reward records are matched against
    // Source.id.
    Source.id = model;
    Listen(true);
}

// The registered handlers are bound to this object, so they must be gone before it is destroyed.
CarContextGlobal::~CarContextGlobal() { Listen(false); }

void CarContextGlobal::Listen(bool on) {
    using Self = CarContextGlobal;
    // The order must match kEvents, because the loop pairs the two arrays by index. Removal builds
    // the handlers again and so relies on Bind giving equal ones for the same object and method.
    const Events::EventHandler handlers[] = {
        Events::EventHandler::Bind(this, &Self::OnCarTechChanged), Events::EventHandler::Bind(this, &Self::OnCarRankUpdated),
        Events::EventHandler::Bind(this, &Self::OnCarHealthChanged), Events::EventHandler::Bind(this, &Self::OnCarFuelChanged)};
    for (std::size_t i = 0; i < std::size(kEvents); ++i) {
        if (on) EventManager::AddEventListener(kEvents[i], handlers[i]);
        else EventManager::RemoveEventListener(kEvents[i], handlers[i]);
    }
}

// The baseline starts at -1 and follows the rating until it reaches at least 1. After settings of
// 0, 340 and 360 it is 340; from then on OnCarTechChanged is what moves it.
void CarContextGlobal::Cog(int value) {
    cog_ = value;
    if (prevCog_ < 1) prevCog_ = value;
}

// A failed search is not remembered, so a car bought later is found by the next call.
std::shared_ptr<DataModel::CarData> CarContextGlobal::GetCarData() {
    if (carData_) return carData_;
    if (const auto& user = GlobalData::UserProfile)
        for (const auto& car : user->Cars)
            if (car && car->Model == Source.id) return carData_ = car;
    return nullptr;
}

int CarContextGlobal::GetRating() const {
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        for (const auto& record : user->UserProfileData->SeriesCarRewards)
            if (record.CarModel == Source.id) return record.FinishCounter;
    return 0;
}

void CarContextGlobal::UpdateIsClaimed() {
    IsClaimed = GetCarData() != nullptr;
    NoBlueprints = Blueprints(Source) <= 0;
}

const CarRacingRewardsConfig* CarContextGlobal::GetNextRankConfig(int rating) const {
    const auto* config = Config();
    if (!config || config->CarRacingRewards.empty()) return nullptr;
    const auto& tiers = config->CarRacingRewards;
    // From here on the rating is below the last threshold, so the loop finds a row at the latest
    // there. With thresholds 0, 10 and 30, a rating of 10 gives the 30 row, as does 30 or more.
    if (rating >= tiers.back().racingPointsMin) return &tiers.back();
    for (const auto& tier : tiers)
        if (tier.racingPointsMin > rating) return &tier;
    return &tiers.back();
}

// Works on the stored rating, so Cog must have been set first; null when no threshold is reached.
const CarTechLevelsConfig* CarContextGlobal::GetTechLevelConfig() const {
    const CarTechLevelsConfig* found = nullptr;
    if (const auto* config = Config())
        for (const auto& tier : config->CarTechLevels)
            if (tier.cogMin <= cog_) found = &tier;
    return found;
}

// Adds to the three counters without clearing them, so the caller zeroes them first. Each slot
// adds at most one to one counter: a card to install in an empty slot, an affordable upgrade, or
// else a better card.
void CarContextGlobal::UpdateCards(const DataModel::CarData& car) {
    UserData* user = GlobalData::UserProfile.get();
    if (!user || !user->UserProfileData) return;
    const auto& cards = user->UserProfileData->CarUpgradeCards;
    const std::string model = car.Model.value_or("");
    for (std::size_t slot = 0; slot < car.UpgradeCards.size(); ++slot) {
        const auto& id = car.UpgradeCards[slot];
        if (!id || id->empty()) {
            const std::string type = CarUpgradeCardsConfig::GetSlotType(static_cast<int>(slot));
            const bool owned = std::any_of(cards.begin(), cards.end(), [&](const DataModel::CarCardData& c) {
                const auto* row = c.Id ? CardRow(*c.Id) : nullptr;
                return row && row->type == type;
            });
            if (owned) ++CanTechInstallNewCount;
            continue;
        }
        const auto installed = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.Id == id; });
        const CarUpgradeCardsConfig* row = CardRow(*id);
        if (installed == cards.end() || !row) continue;
        const int level = installed->Level;
        // Entry level - 1 is the price of leaving the current level, and a level equal to the
        // table length is the end. With 5 entries, a level 2 card pays entry 1 and a level 5 card
        // cannot be upgraded.
        if (level >= 1 && level < static_cast<int>(row->cardsPerLevel.size()) &&
            UserProfileExtensions::GetResource(*user, row->id) >= row->cardsPerLevel[static_cast<std::size_t>(level - 1)]) {
            ++CanTechUpgradeCount;
            continue;
        }
        const int mine = AbsoluteLevel(*installed, *row);
        for (const auto& candidate : cards) {
            // Cards already assigned to this model are no candidates.
            if (std::find(candidate.CarModels.begin(), candidate.CarModels.end(), model) != candidate.CarModels.end()) continue;
            const auto* other = candidate.Id ? CardRow(*candidate.Id) : nullptr;
            if (!other || other->type != row->type) continue;
            const int theirs = AbsoluteLevel(candidate, *other);
            if (theirs < mine) continue;
            // Level decides first, then the higher rarity index, then the lower brand index.
            // Against a level of 6, a 7 wins whatever its rarity; another 6 of equal rarity wins
            // with brand index 2 against 3.
            const bool better = theirs > mine || RarityIndex(*other) > RarityIndex(*row) ||
                                (RarityIndex(*other) == RarityIndex(*row) && BrandSortIndex(other->brand) < BrandSortIndex(row->brand));
            if (better) {
                ++CanTechInstallBetterCount;
                break;
            }
        }
    }
}

void CarContextGlobal::UpdateProperties() {
    const auto car = GetCarData();
    UserData* user = GlobalData::UserProfile.get();
    league = Source.leagueLock;
    // These two are cleared up front because the branch for an owned car does not set them.
    BluerpintsNotClaimed = false;
    NoBlueprints = false;
    IsClaimed = car != nullptr;
    BlueprintsHave = Blueprints(Source);
    CanTechInstall = false;
    MonoSeriesComplete = 0;
    if (car && user && user->UserProfileData)
        for (const auto& record : user->UserProfileData->MonoSeriesData)
            if (record.carModel == car->Model) {
                MonoSeriesComplete = record.finishedId;
                break;
            }
    if (car) {
        Style = CarDataExtensions::GetStyle(*car, false);
        CanClaim = false;
        Cog(CarDataExtensions::GetCog(car.get(), true, true));
        Health = car->Health;
        Fuel = car->Fuel;
        const CarLevelConfig* level = ConfigurationsExtensions::GetLevelCurrent(*car);
        const CarLevelConfig* cap = user ? ConfigurationsExtensions::GetLevelMax(*user, *car) : nullptr;
        ExpLevel = level ? level->index : 0;
        ExpLevelMax = cap ? cap->index : 0;
        // Below the cap the text reads like "3/10"; at the cap, or with no cap found, it is the
        // level alone.
        LevelText = ExpLevel < ExpLevelMax ? std::to_string(ExpLevel) + "/" + std::to_string(ExpLevelMax) : std::to_string(ExpLevel);
        CanLevelUpgrade = false;
        // Cleared here because UpdateCards just increments; without this, repeated updates would
        // add up.
        CanTechUpgradeCount = CanTechInstallNewCount = CanTechInstallBetterCount = 0;
        UpdateCards(*car);
        CanTechUpgrade = CanTechUpgradeCount > 0;
        CanTechInstall = CanTechInstallNewCount >= 1 || CanTechInstallBetterCount > 0;
        // Stars is the index of the next star's price: with 3 stars, entry 3 must be covered. The
        // range checks matter because At returns 0 outside the table, and any count of blueprints
        // would meet that price.
        CanStarsUpgrade = car->Stars < Source.starsMax && car->Stars < static_cast<int>(Source.blueprintsPerStar.size()) &&
                          car->Stars >= 0 && BlueprintsHave >= At(Source.blueprintsPerStar, car->Stars);
        CanSkillUpgrade = CarDataExtensions::CanIncreaseSkill(*car);
        CanUpgrade = CanTechUpgrade || CanTechInstall || CanStyleUpgrade || CanStarsUpgrade;
        UpdateCarRankMarker();
        // At the star cap BlueprintsNeed keeps its earlier value, so readers must test the cap
        // before using it.
        if (car->Stars < Source.starsMax) {
            BlueprintsNeed = At(Source.blueprintsPerStar, car->Stars);
            BlueprintsHint = std::to_string(BlueprintsHave) + "/" + std::to_string(BlueprintsNeed);
        } else {
            BlueprintsHint = "MAX";
        }
        IsEventCar = CarDataExtensions::IsEventCar(*car);
        const auto* rank = LastRankReached(car->FinishCount);
        if (!rank) WarnMissing(Source.id, "CarRacingRewards row");
        RankLvl = rank ? rank->index : 0;
        const auto* next = GetNextRankConfig(car->FinishCount);
        float low = 0;
        if (const auto* config = Config(); next && config) {
            // Rows carry an index counted from 1, so the row before next sits at index - 2: for
            // index 4 that is element 2, the third row. For the first row this is -1 and the lower
            // bound stays 0.
            const int at = next->index - 2;
            if (at >= 0 && at < static_cast<int>(config->CarRacingRewards.size()))
                low = static_cast<float>(config->CarRacingRewards[static_cast<std::size_t>(at)].racingPointsMin);
        }
        // With bounds 10 and 30, a finish count of 15 gives 0.25. Past the last threshold, next is
        // the last row itself and the clamp holds the bar at 1.
        RankProgress = next && rank ? InverseLerp(low, static_cast<float>(next->racingPointsMin),
                                                     static_cast<float>(car->FinishCount))
                            : 0;
    } else {
        auto stock = ConfigurationsExtensions::ToCarData(Source);
        Cog(stock ? CarDataExtensions::GetCog(stock.get(), true, true) : 0);
        Style = Source.baseStyle;
        // Claiming pays the entry of the last default star: starsDefault 3 reads entry 2. An owned
        // car reads one entry further for the same star count.
        BlueprintsNeed = At(Source.blueprintsPerStar, Source.starsDefault - 1);
        // A switched-off row's blueprints claim nothing.
        CanClaim = Source.active > 0 && Source.starsDefault >= 1 &&
                   Source.starsDefault - 1 < static_cast<int>(Source.blueprintsPerStar.size()) && BlueprintsHave >= BlueprintsNeed;
        BlueprintsHint = std::to_string(BlueprintsHave) + "/" + std::to_string(BlueprintsNeed);
        NoBlueprints = BlueprintsHave <= 0;
        BluerpintsNotClaimed = BlueprintsHave > 0;
        Health = Source.health;
        Fuel = Source.fuel;
    }
    // Has to follow both branches, since the tier lookup uses the rating they store.
    if (!GetTechLevelConfig()) WarnMissing(Source.id, "CarTechLevels row");
    const ResourceConfig* blueprint = BlueprintConfig(Source);
    RarityColor = engine::Color::FromColor32(RarityUtils::GetRarityColor(blueprint ? blueprint->rarity : std::string()));
    const int stars = car ? car->Stars : Source.starsDefault;
    engine::Color* colours[] = {&ColorStar1, &ColorStar2, &ColorStar3, &ColorStar4, &ColorStar5};
    // Needs RarityColor from above. With 3 stars, the first three take the rarity colour and the
    // other two the inactive one.
    for (int k = 1; k <= 5; ++k) *colours[k - 1] = stars >= k ? RarityColor : starUnactiveColor;
}

void CarContextGlobal::UpdateCarRankMarker() {
    const auto car = GetCarData();
    IsClaimed = car != nullptr;
    const auto& user = GlobalData::UserProfile;
    if (!car || !user || !user->UserProfileData) return;
    for (const auto& record : user->UserProfileData->SeriesCarRewards)
        if (record.CarModel == Source.id) {
            const auto* last = LastRankReached(car->FinishCount);
            // One prize is due for each rank after the first: at rank index 4, two claimed rewards
            // leave a prize open and three do not.
            IsRankPrizeAvailable = last && static_cast<int>(record.ClaimedRewards.size()) < last->index - 1;
            return;
        }
}

void CarContextGlobal::OnCarTechChanged(Events::Event&) {
    UserData* user = GlobalData::UserProfile.get();
    if (!user) return;
    const auto active = UserProfileExtensions::GetActiveCar(*user);
    // Each model's context receives the event, so those whose model is not the active car drop out
    // here.
    if (!active || active->Model != Source.id) return;
    const int rating = CarDataExtensions::GetCog(active.get(), true, true);
    // A baseline that was never set awards nothing, so the first computed rating is not counted as
    // a gain. A rise from 340 to 355 adds 15 points.
    if (prevCog_ > 0 && prevCog_ < rating) {
        TuningUtils::GetTuningPoints(Source.id);
        TuningUtils::AddTuningPoints(Source.id, rating - prevCog_);
    }
    // Both flags are raised for a fall in rating too, not just for a rise.
    if (rating != prevCog_) {
        user->UpdateCarCogRank = true;
        user->UpdateGarageCogRank = true;
    }
    // Comes last because the comparisons above need the old baseline. The stored rating itself
    // changes with the next UpdateProperties.
    prevCog_ = rating;
}

void CarContextGlobal::OnCarRankUpdated(Events::Event&) { UpdateCarRankMarker(); }

// Copies the one value without a full update; for a model not owned, the stock value from the last
// update stays.
void CarContextGlobal::OnCarHealthChanged(Events::Event&) {
    if (const auto car = GetCarData()) Health = car->Health;
}

void CarContextGlobal::OnCarFuelChanged(Events::Event&) {
    if (const auto car = GetCarData()) Fuel = car->Fuel;
}

/** @file entry_chain_rules.cpp The entry chain's car lists, cog rules, card lists, splashes and time texts. */
#include "competition/chain/entry_chain_rules.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_set>

#include "competition/championship/championship_rules.h"
#include "config/configurations_extensions_cars.h"
#include "config/rarity_utils.h"
#include "core/convert_utils.h"
#include "core/utils/string_utils.h"
#include "profile/car_data_extensions_params.h"
#include "profile/data_model_utils_cards.h"
#include "profile/race_origin.h"
#include "state/global_data.h"

namespace EntryChainRules {

namespace {

// Decides which cars and cards an event admits, in what order they are offered, and which splash
// and time texts go with it. The functions keep no state: they work on the configuration, event
// and profile passed in, though card ordering also reads the global configuration. `ListOrder`
// joins the owned and other cars and sorts them, and `ListSelection` expects that order. Card
// lists hold pointers into the profile, which `OrderCards` rearranges without touching the
// profile's own order.
bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int BrandSortIndex(const Configurations& configs, const std::string& brand) {
    for (const auto& row : configs.Brands)
        if (row.id == brand) return row.sortIndex;
    // A brand without a row sorts as 0.
    return 0;
}

}  // namespace

int BaseCog(const Configurations& configs, const DataModel::CarData& car) {
    if (!car.Model) return 0;
    const auto it = configs.Cars_dic.find(*car.Model);
    if (it == configs.Cars_dic.end()) return 0;
    // Every slot is passed as empty, so cards installed in the car do not count towards its base
    // cog.
    const std::vector<std::optional<std::string>> empty(DataModel::CarData::kSlotCount);
    return CarDataExtensions::CalculateCogPlayer(*it->second, car.Stars, empty);
}

std::vector<OfferedCar> OwnedCars(const Configurations& configs, const ChampionshipConfig& event, const UserData& user) {
    std::vector<OfferedCar> cars;
    std::unordered_set<std::string> models;
    for (const auto& car : user.Cars) {
        if (!car || !car->Model || models.contains(*car->Model)) continue;
        if (!ChampionshipRules::CarFits(configs, event, *car)) continue;
        // Marked only after the car has passed: if the first car of a model is turned down, a
        // later one of the same model can still be offered.
        models.insert(*car->Model);
        cars.push_back({car, BaseCog(configs, *car), true});
    }
    return cars;
}

std::vector<OfferedCar> OtherCars(const Configurations& configs, const ChampionshipConfig& event, const UserData& user) {
    std::unordered_set<std::string> owned;
    // Takes in all of the player's models, also those the event turns down, so that such a model
    // does not come back as a car the player lacks.
    for (const auto& car : user.Cars)
        if (car && car->Model) owned.insert(*car->Model);
    // The stars test is for owned cars only.
    ChampionshipConfig anyStars = event;
    // Changed on a copy; the caller's event keeps its minimum for the owned cars.
    anyStars.starsMin = 0;
    std::vector<OfferedCar> cars;
    for (const auto& row : configs.Cars) {
        if (row.active < 1 || owned.contains(row.id)) continue;
        auto fresh = ConfigurationsExtensions::ToCarData(row);
        if (!fresh || !ChampionshipRules::CarFits(configs, anyStars, *fresh)) continue;
        // Adding the offered model to the same set also drops a second row with the same id.
        owned.insert(row.id);
        cars.push_back({fresh, BaseCog(configs, *fresh), false});
    }
    return cars;
}

std::vector<OfferedCar> ListOrder(const Configurations& configs, const ChampionshipConfig& event, const UserData& user) {
    std::vector<OfferedCar> cars = OwnedCars(configs, event, user);
    // Owned cars go in first, and the stable sort keeps them ahead on equal cog: owned 400, other
    // 400 and other 350 become other 350, owned 400, other 400.
    for (auto& other : OtherCars(configs, event, user)) cars.push_back(std::move(other));
    SortForList(cars);
    return cars;
}

void SortForList(std::vector<OfferedCar>& cars) {
    std::stable_sort(cars.begin(), cars.end(), [](const OfferedCar& a, const OfferedCar& b) { return a.cogBase < b.cogBase; });
}

int ListSelection(const std::vector<OfferedCar>& cars) {
    // Searching from the end of a list sorted by rising cog finds the strongest owned car. For
    // other 350, owned 400, owned 450, other 500 the result is index 2.
    for (int i = static_cast<int>(cars.size()) - 1; i >= 0; --i)
        if (cars[static_cast<std::size_t>(i)].owned) return i;
    return cars.empty() ? -1 : 0;
}

bool ChampionshipCanStart(const ChampionshipConfig& event, int cog) {
    // Both bounds are inclusive and a bound of 0 is open: with 400 and 600 set, a cog of 400 or
    // 600 passes and 601 does not.
    return (event.cogMin < 1 || cog >= event.cogMin) && (event.cogMax <= 0 || cog <= event.cogMax);
}

std::string MinText(const ChampionshipConfig& event) {
    return event.cogMin > 0 ? "MIN " + std::to_string(event.cogMin) : std::string();
}

std::string MaxText(const ChampionshipConfig& event) {
    return event.cogMax > 0 ? "MAX " + std::to_string(event.cogMax) : std::string();
}

bool CardFits(const CarUpgradeCardsConfig& row, const ChampionshipConfig* event) {
    if (!event) return true;
    // An empty list sets no limit; when both lists are filled, the card has to pass both.
    if (!event->partRarity.empty() && !Contains(event->partRarity, row.rarity)) return false;
    if (!event->partBrands.empty() && !Contains(event->partBrands, row.brand)) return false;
    return true;
}

std::vector<DataModel::CarCardData*> CardsForSlot(DataModel::ProfileData& profile, int slotIndex,
                                                  const ChampionshipConfig* event) {
    const std::string type = CarUpgradeCardsConfig::GetSlotType(slotIndex);
    std::vector<DataModel::CarCardData*> cards;
    for (auto& card : profile.CarUpgradeCards) {
        const CarUpgradeCardsConfig* row = card.Id ? DataModelUtils::GetCardConfig(*card.Id) : nullptr;
        // The pointers refer to elements of the profile's own list, so they hold only while that
        // list is not changed.
        if (row && row->type == type && CardFits(*row, event)) cards.push_back(&card);
    }
    return cards;
}

void OrderCards(std::vector<DataModel::CarCardData*>& cards, const std::optional<std::string>& first) {
    const Configurations* configs = GlobalData::Configurations.get();
    // Tuples compare from left to right with the smaller first. Level and rarity are negated to
    // put higher values ahead: level 5 gives -5 and comes before level 3 with -3. Brand decides
    // only when lead, level and rarity are equal, and a card without a row counts 0 for both
    // rarity and brand.
    auto rank = [&](const DataModel::CarCardData* card) {
        const CarUpgradeCardsConfig* row = card->Id ? DataModelUtils::GetCardConfig(*card->Id) : nullptr;
        const bool lead = first && !first->empty() && card->Id == first;
        return std::tuple(lead ? 0 : 1, -DataModelUtils::GetLevel(*card),
                          -(row ? RarityUtils::GetRaritySortingIndex(row->rarity) : 0),
                          row && configs ? BrandSortIndex(*configs, row->brand) : 0);
    };
    std::stable_sort(cards.begin(), cards.end(), [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
}

SplashScreenType ChampionshipSplash(std::string_view raceType) {
    return raceType == "crowdrace" || raceType == "dragnrace" ? SplashScreenType::RACE_CROWD_SERIES
                                                               : SplashScreenType::RACE_DRAG_SERIES;
}

SplashScreenType PvpSplash(const std::optional<std::string>& raceType) {
    // A missing or empty name becomes "GhostRaces", and a name that does not convert ends at the
    // same value through `value_or`.
    const std::string name = raceType && !raceType->empty() ? *raceType : "GhostRaces";
    switch (ConvertUtils::ConvertToEnum<RaceOrigin>(name).value_or(RaceOrigin::GhostRaces)) {
        case RaceOrigin::DragNRace: return SplashScreenType::RACE_DRAGNRACE_SERIES;
        case RaceOrigin::DragRacers: return SplashScreenType::RACE_DRAG_SERIES;
        default: return SplashScreenType::RACE_GHOSTRACE_SERIES;
    }
}

std::string TimeText(double seconds, const std::string& unit) { return ChampionshipRules::FormatTime(seconds, unit); }

std::string DeltaText(double delta, const std::string& unit) {
    const double d = std::isfinite(delta) ? delta : 0;
    // The sign is written separately and the formatter gets the absolute value, since a time below
    // 0 would read as 0. A difference of -1.5 thus becomes "-" followed by the text for 1.5.
    return StringUtils::Prefixed(d > 0 ? "+" : "-", ChampionshipRules::FormatTime(std::abs(d), unit));
}

}  // namespace EntryChainRules

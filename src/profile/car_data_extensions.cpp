/** @file car_data_extensions.cpp The cached rating and style, experience, level and card checks, retries, the look copy and the plate text rule. */
#include "profile/car_data_extensions.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "config/car_records.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/resource_constants.h"
#include "profile/car_data_extensions_params.h"
#include "profile/car_parameter_type.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace CarDataExtensions {

namespace {

// The arguments follow CalculateCog's order: power, gearbox, grip, weight, nitro. They are all
// floats, so a swapped pair would still compile.
int ComputeCog(const DataModel::CarData& car) {
    auto param = [&car](CarParameterType type) { return CalculateCarParamPlayer(car, type); };
    return CalculateCog(param(CarParameterType::ENGINE_POWER), param(CarParameterType::GEARBOX),
                        param(CarParameterType::GRIP), param(CarParameterType::WEIGHT),
                        param(CarParameterType::NITRO_POWER));
}

// The result points into the loaded configuration's own list, so it must not be kept beyond it.
// Null means no configuration or no such id.
const CarUpgradeCardsConfig* CardRow(std::string_view id) {
    if (!GlobalData::Configurations) return nullptr;
    for (const auto& row : GlobalData::Configurations->CarUpgradeCards)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

// `clanBonus` does not change the computed number; it decides how the cache is used. With both
// flags false the rating is computed and not stored, while `updateCache` stores it whatever
// `clanBonus` says.
int GetCog(DataModel::CarData* car, bool updateCache, bool clanBonus) {
    if (!car) return 0;
    // The pointer form of any_cast gives null for a value of another type, so such an entry leads
    // to a new computation instead of an exception.
    if (!updateCache && clanBonus)
        if (const std::any* cached = car->GetCachedValue(kCogCacheKey))
            if (const int* cog = std::any_cast<int>(cached)) return *cog;
    const int cog = ComputeCog(*car);
    if (updateCache || clanBonus) car->AddCacheValue(kCogCacheKey, cog);
    return cog;
}

void ClearCogCache(DataModel::CarData& car) {
    car.RemoveCacheValue(kCogCacheKey);
}

int GetStyle(DataModel::CarData& car, bool updateCache) {
    if (!updateCache)
        if (const std::any* cached = car.GetCachedValue(kStyleCacheKey))
            if (const int* style = std::any_cast<int>(cached)) return *style;
    float vinyls = 0;
    for (const auto& vinyl : car.Vinyls)
        if (const VinylConfig* row = ConfigurationsExtensions::GetConfiguration(vinyl)) vinyls += static_cast<float>(row->style);
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(car);
    // The vinyl points are summed as floats and rounded once, before the base style is added.
    // Vinyls without a configuration row add nothing, and a missing stock row counts as 0.
    const int style = static_cast<int>(std::nearbyint(vinyls)) + (stock ? stock->baseStyle : 0);
    // The result is stored on both paths, so after a change of vinyls the old number is returned
    // until a call passes `updateCache`.
    car.AddCacheValue(kStyleCacheKey, style);
    return style;
}

void AddExperience(DataModel::CarData& car, int amount) {
    // Called for its side effect: it stores a rating if none is cached and leaves an existing one
    // alone.
    GetCog(&car, false, true);
    // The sum is taken in 64 bits so that it cannot overflow before the clamp: 2147483647 + 1
    // stays at 2147483647. The quests below still receive the full amount, not the clamped gain.
    const long long sum = static_cast<long long>(car.FinishCount) + amount;
    car.FinishCount = static_cast<int>(std::clamp<long long>(sum, 0, 2147483647LL));
    if (amount > 0)
        if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
            UserProfileExtensions::UpdateQuestDeltaProgress(*user->UserProfileData, "collect", {"carXP"},
                                                            static_cast<float>(amount));
}

// `level` replaces just the starting row; the cap and the next row are looked up from the car even
// when a level is passed.
bool CanLevelUpgrade(DataModel::CarData& car, const CarLevelConfig* level) {
    UserData* user = GlobalData::UserProfile.get();
    if (!user) return false;
    if (!level) level = ConfigurationsExtensions::GetLevelCurrent(car);
    const CarLevelConfig* cap = ConfigurationsExtensions::GetLevelMax(*user, car);
    const CarLevelConfig* next = ConfigurationsExtensions::GetLevelNext(*user, car);
    if (!level || !cap || !next || level->index >= cap->index) return false;
    const int free = UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::EXPERIENCE_CAR_FREE);
    // The price is the distance between the two thresholds: from 100 to 250 takes 150 free
    // experience. Progress the car has already made within its level is not deducted.
    return free >= next->minExp - level->minExp;
}

bool CanTechUpgrade(const DataModel::CarData& car) {
    UserData* user = GlobalData::UserProfile.get();
    if (!user || !user->UserProfileData) return false;
    for (const auto& id : car.UpgradeCards) {
        if (!id || id->empty()) continue;
        const auto& cards = user->UserProfileData->CarUpgradeCards;
        const auto card = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.Id == id; });
        const CarUpgradeCardsConfig* row = CardRow(*id);
        if (card == cards.end() || !row || card->Level < 1) continue;
        const auto level = static_cast<std::size_t>(card->Level);
        // Entry level - 1 is the price of leaving that level, and a card whose level equals the
        // list's size is finished. With {2, 4, 8}, level 1 needs 2 duplicates, level 2 needs 4 and
        // level 3 cannot rise. Duplicates are held as a resource named by the card id.
        if (level < row->cardsPerLevel.size() &&
            UserProfileExtensions::GetResource(*user, row->id) >= row->cardsPerLevel[level - 1])
            return true;
    }
    return false;
}

int GetCarRaceRetryMax(const DataModel::CarData& car, int tickets, const std::vector<std::string>& models) {
    const auto& user = GlobalData::UserProfile;
    std::vector<DataModel::CarData*> owned;
    if (user)
        for (const auto& c : user->Cars)
            if (c && c->Model && std::find(models.begin(), models.end(), *c->Model) != models.end()) owned.push_back(c.get());
    const int n = static_cast<int>(owned.size());
    // The test for no matching car also protects the divisions by n below.
    if (n >= tickets || n == 0) return 1;
    // Equal ratings keep the order of the player's car list, so the remainder goes to the same
    // cars on repeated calls.
    std::stable_sort(owned.begin(), owned.end(),
                     [](DataModel::CarData* a, DataModel::CarData* b) { return GetCog(a, false, true) > GetCog(b, false, true); });
    // The match is by address: `car` has to be the object held in the profile, not a copy of it.
    const auto at = std::find(owned.begin(), owned.end(), &car);
    const int i = at == owned.end() ? -1 : static_cast<int>(at - owned.begin());
    // 7 tickets over 3 cars give 2 apiece with 1 left over, so the shares by rating are 3, 2 and
    // 2.
    return tickets / n + (i < tickets % n ? 1 : 0);
}

bool IsEventCar(const DataModel::CarData&) { return false; }

}  // namespace CarDataExtensions

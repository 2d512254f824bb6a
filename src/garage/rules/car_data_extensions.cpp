/** @file car_data_extensions.cpp The rating stand-in, the look copy and the plate text rule. */
#include "garage/rules/car_data_extensions.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "app/global_data.h"
#include "config/car_records.h"
#include "config/configurations.h"

namespace CarDataExtensions {

namespace {

// Until the garage's own rating lands, the rating is the stock power at the car's power level:
// the scale the technical tiers of the configuration are drawn on.
int ComputeCog(const DataModel::CarData& car) {
    if (!GlobalData::Configurations || !car.Model) return 0;
    const auto& index = GlobalData::Configurations->Cars_dic;
    auto it = index.find(*car.Model);
    // An empty table has to leave here, since the clamp below would get an upper bound of -1.
    if (it == index.end() || it->second->power.empty()) return 0;
    // A car without the power skill is rated at level 1.
    int level = 1;
    for (const auto& skill : car.Skills)
        if (skill.Id && *skill.Id == DataModel::Constants::CarSkillIdConstants::POWER) level = skill.Level;
    const auto& power = it->second->power;
    // Level 1 is entry 0. With five entries, level 3 reads entry 2, level 9 the last one and level
    // 0 the first.
    const std::size_t at = static_cast<std::size_t>(std::clamp<int>(level - 1, 0, static_cast<int>(power.size()) - 1));
    return static_cast<int>(std::lround(power[at]));
}

bool IsKnownPartType(DataModel::ExternalPartType type) {
    using T = DataModel::ExternalPartType;
    // There is no default case, so a number outside the enumeration falls through to false. A new
    // part type must be listed here, or CopyVisuals will drop it from the car.
    switch (type) {
        case T::undefined: case T::pillar: case T::bumperF: case T::bumperR: case T::lightF: case T::lightR:
        case T::interior: case T::mirrors: case T::glass: case T::exhaust: case T::board: case T::disk:
        case T::tyre: case T::brakeF: case T::brakeR: case T::frame: case T::all:
            return true;
    }
    return false;
}

// The bytes of a non-ASCII letter all fail this test, so such a letter disappears whole.
bool IsPlateCharacter(char c) {
    static constexpr std::string_view kConsonants = "BCDFGHJKLMNPQRSTWXZbcdfghjklmnpqrstwxz";
    return (c >= '0' && c <= '9') || kConsonants.find(c) != std::string_view::npos;
}

}  // namespace

int GetCog(DataModel::CarData* car, bool updateCache, bool /*clanBonus*/) {
    if (!car) return 0;
    if (!updateCache)
        if (const std::any* cached = car->GetCachedValue(kCogCacheKey))
            if (const int* cog = std::any_cast<int>(cached)) return *cog;
    const int cog = ComputeCog(*car);
    car->AddCacheValue(kCogCacheKey, cog);
    return cog;
}

void CopyVisuals(DataModel::CarData& target, const DataModel::CarData& source) {
    // A rating already cached on the target stays; after a change of model, GetCog needs
    // `updateCache` to rate the new one.
    target.Model = source.Model;
    target.ExternalParts = source.ExternalParts;
    target.Vinyls = source.Vinyls;
    target.Materials = source.Materials;
    target.StanceId = source.StanceId;
    std::erase_if(target.ExternalParts, [](const DataModel::ExternalPartData& p) { return !IsKnownPartType(p.PartType); });
}

void FixNickname(DataModel::CarData& car) {
    std::string plate;
    // "Abc-12 Ye" becomes "bc12": vowels, Y, the dash and the space are skipped.
    if (car.Nickname)
        for (char c : *car.Nickname)
            if (IsPlateCharacter(c) && plate.size() < 9) plate.push_back(c);
    car.Nickname = plate;
}

}  // namespace CarDataExtensions

/** @file car_data.h One owned car: identity, condition, progress, upgrade slots and look. */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/object_cache.h"
#include "profile/car_look_data.h"
#include "profile/json_mapping.h"

namespace DataModel {

/// The per-object cache of the base (the rating, for one) is never saved.
struct CarData : ObjectCache {
    static constexpr std::size_t kSlotCount = 6;

    CarData();

    /// The preview copy that screens make of a car: identity, progress, cards and an independent
    /// look, but fuel, its time stamp and the slot levels stay at the defaults. Never saved.
    static CarData Copy(const CarData& source);

    std::string Id;
    bool IsActive = false;
    std::optional<std::string> Model;
    std::optional<std::string> Nickname;
    int Health = 0;
    int Fuel = 0;
    DateTime LastFuelUpdate;
    int FinishCount = 0;
    int Stars = 0;
    std::array<int, kSlotCount> SlotLevels{1, 1, 1, 1, 1, 1};
    /// Upgrade card id installed per slot; null for an empty slot.
    std::array<std::optional<std::string>, kSlotCount> UpgradeCards;
    std::vector<ExternalPartData> ExternalParts;
    std::vector<MaterialData> Materials;
    std::vector<CarSkillItem> Skills;
    /// In drawing order.
    std::vector<VinylItem> Vinyls;
    std::string StanceId;
};

NIGHTLANE_JSON_MAPPING(CarData);

}  // namespace DataModel

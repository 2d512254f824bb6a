/** @file car_card_data.h Upgrade cards: the card id with its level, and the owned card with its cars. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/json_mapping.h"

namespace DataModel {

struct CarCardDataBase {
    std::optional<std::string> Id;
    int Level = 1;

    friend bool operator==(const CarCardDataBase&, const CarCardDataBase&) = default;
};

struct CarCardData : CarCardDataBase {
    CarCardData() = default;
    /// A full card from its id and level; the level it was last seen at is the same.
    explicit CarCardData(const CarCardDataBase& source) : CarCardDataBase(source), LastLevel(source.Level) {}

    std::vector<std::string> CarModels;
    int LastLevel = 1;

    friend bool operator==(const CarCardData&, const CarCardData&) = default;
};

NIGHTLANE_JSON_MAPPING(CarCardDataBase);
NIGHTLANE_JSON_MAPPING(CarCardData);

}  // namespace DataModel

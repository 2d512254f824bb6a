/** @file pvp_slot.h One offline PvP rival offered to the player. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "profile/car_data.h"
#include "profile/json_mapping.h"
#include "profile/resource_item.h"

enum class PvpSlotEnum { Slot01 = 0, Slot02 = 1, Slot03 = 2 };

struct PvpSlot {
    PvpSlotEnum slot = PvpSlotEnum::Slot01;
    std::shared_ptr<DataModel::CarData> carData;
    std::optional<std::string> name;
    std::optional<std::string> playerID;
    std::optional<std::string> avatar;
    std::optional<std::string> flag;
    int level = 0;
    int pvp_points = 0;
    std::optional<std::string> raceType;  ///< a race origin's name
    DataModel::Constants::ResourceItem rate;  ///< the stake
};

NIGHTLANE_JSON_MAPPING(PvpSlot);

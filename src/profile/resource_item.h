/** @file resource_item.h An amount of one resource: the unit of prizes, prices and stakes. */
#pragma once

#include <string>

#include "profile/json_mapping.h"

namespace DataModel::Constants {

struct ResourceItem {
    ResourceItem() = default;
    ResourceItem(std::string id, int amount) : Id(std::move(id)), Amount(amount) {}
    std::string Id;
    int Amount = 0;
    friend bool operator==(const ResourceItem&, const ResourceItem&) = default;
};

NIGHTLANE_JSON_MAPPING(ResourceItem);

}  // namespace DataModel::Constants

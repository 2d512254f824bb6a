/** @file resource_item.h An amount of one resource: the unit of prizes, prices and loot. */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace DataModel::Constants {

struct ResourceItem {
    ResourceItem() = default;
    ResourceItem(std::string id, int amount) : Id(std::move(id)), Amount(amount) {}
    std::string Id;
    int Amount = 0;
    friend bool operator==(const ResourceItem&, const ResourceItem&) = default;
};

void to_json(nlohmann::json& j, const ResourceItem& r);
void from_json(const nlohmann::json& j, ResourceItem& r);

}  // namespace DataModel::Constants

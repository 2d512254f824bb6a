/** @file resource_item.cpp JSON form of a resource amount. */
#include "config/resource_item.h"

namespace DataModel::Constants {

void to_json(nlohmann::json& j, const ResourceItem& r) { j = nlohmann::json{{"Id", r.Id}, {"Amount", r.Amount}}; }

void from_json(const nlohmann::json& j, ResourceItem& r) {
    r.Id = j.value("Id", std::string());
    r.Amount = j.value("Amount", 0);
}

}  // namespace DataModel::Constants

/** @file resource_context.cpp Filling a resource view model from the configuration. */
#include "economy/resource_context.h"

#include <utility>

#include "config/configurations.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

ResourceContext::ResourceContext(std::string id, int amount) : id_(std::move(id)), amount_(amount) {
    const ResourceConfig* record = nullptr;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->Resources)
            if (row.id == id_) record = &row;
    Name = record ? LocalizationManager::Get(id_) : id_;
    if (record && !record->image.empty()) Icon = "Sprites/" + record->image;
    Amount = "+" + std::to_string(amount_);
}

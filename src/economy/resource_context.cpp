/** @file resource_context.cpp Filling a resource view model from the configuration. */
#include "economy/resource_context.h"

#include "config/configuration_errors.h"
#include "config/configurations_extensions_queries.h"
#include "core/resources_manager.h"
#include "economy/resource_container.h"
#include "state/localization_manager.h"

// Turns an item's id and amount into display values by looking up the resource row once and
// keeping a copy of it in `Source`. Without a row the bare id and the plain amount stand in, the
// error is reported and the pictures stay unset.
ResourceContext::ResourceContext(const DataModel::Constants::ResourceItem& item) : id_(item.Id), value_(item.Amount) {
    amount = std::to_string(item.Amount);
    if (const ResourceConfig* row = ResourceContainer::FindResource(item.Id)) Source = *row;
    if (!Source) {
        Name = id_;
        Text = amount;
        ConfigurationErrors::ReportNotFound("resource " + id_);
        return;
    }
    Name = LocalizationManager::Get(id_);
    Text = ConfigurationsExtensions::GetColorAmount(*Source, amount);
    ApplyVisuals();
}

void ResourceContext::ApplyVisuals() {
    // This method is public, so it can be called on an item whose id had no row; the pictures then
    // keep what they hold.
    if (!Source) return;
    const auto picture = [](const std::string& name) {
        return ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
    };
    Icon = picture(Source->image);
    IconType = picture(Source->imageType);
    BackgroundIcon = picture(Source->imageBackground);
    BackgroundTitle = picture(Source->imageBackground);
}

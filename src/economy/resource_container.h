/** @file resource_container.h The views of one resource amount, all filled from a `ResourceItem`. */
#pragma once

#include <optional>
#include <string>

#include "config/resource_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "profile/resource_item.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class IResourceContainer {
public:
    virtual ~IResourceContainer() = default;
    virtual void UpdateWith(const DataModel::Constants::ResourceItem& _resource) = 0;
};

/// Stores the item and its row; refreshes now when shown, else once on the next enable.
/// The terminal draws no pictures, so `title` carries the localised name of the resource (its id
/// when the configuration has no row) on every view.
class ResourceContainer : public engine::Component, public IResourceContainer {
public:
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Image> typeImage;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> amount;

    void UpdateWith(const DataModel::Constants::ResourceItem& _resource) override;
    const DataModel::Constants::ResourceItem& Item() const { return item_; }
    void SetItem(const DataModel::Constants::ResourceItem& item) { item_ = item; }
    /// The row of the item; none for an id the configuration lacks.
    const std::optional<ResourceConfig>& Config() const { return config_; }
    void SetConfig(std::optional<ResourceConfig> config) { config_ = std::move(config); }
    bool IsNeedUpdate() const { return isNeedUpdate_; }

    /// The resource row of an id, from the loaded configuration.
    static const ResourceConfig* FindResource(const std::string& id);

protected:
    void OnEnable() override;
    virtual void Refresh() = 0;
    /// "Sprites/{0}" with a picture name of the row, through the resources' argument check.
    static void ShowPicture(engine::Handle<engine::ui::Image>& image, const std::string& name);
    /// The localised row id, or the bare id without a row.
    std::string ResourceName() const;

    DataModel::Constants::ResourceItem item_;
    std::optional<ResourceConfig> config_;

private:
    bool isNeedUpdate_ = false;
};

/** @file resource_container.h A view of one resource amount: picture, title and amount. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "profile/resource_item.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class ResourceContainer : public engine::Component {
public:
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Image> typeImage;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> amount;

    /// Picture "Sprites/{image}" of the resource's configuration, the localised resource name
    /// and the amount; a resource the configuration does not know shows its id.
    void UpdateWith(const DataModel::Constants::ResourceItem& item);
    const DataModel::Constants::ResourceItem& Item() const { return item_; }

protected:
    DataModel::Constants::ResourceItem item_;
};

/** @file resource_container_updater.h A price view that shows the resource item an event carries. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"

class ResourcePriceContainer;

/// While enabled, every `eventName` whose data is a resource item is shown on `container`.
class ResourceContainerUpdater : public engine::Component {
public:
    std::string eventName;
    engine::Handle<ResourcePriceContainer> container;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent(Events::Event& e);
    std::string listening_;
};

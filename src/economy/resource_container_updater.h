/** @file resource_container_updater.h A view beside it that shows the resource item an event carries. */
#pragma once

#include <string>
#include <vector>

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"

class IResourceContainer;
class ResourcePriceContainer;

/// From creation to destruction, every `eventName` whose data is a resource item is shown on the
/// view of its own object.
class ResourceContainerUpdater : public engine::Component {
public:
    enum class ResourceContainerUpdaterEvents { CARD_PART_UPGRADE_PRICE = 0, CAR_STARS_UPGRADE_PRICE = 1, None = -1 };

    ResourceContainerUpdaterEvents eventType = ResourceContainerUpdaterEvents::None;
    std::string eventName;
    /// Kept for templates that name the view; the view of the own object is used.
    engine::Handle<ResourcePriceContainer> container;
    IResourceContainer* resourceContainer = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEvent(Events::Event& e);
    std::string listening_;
};

/// Keeps its view equal to the player's amount of `resourceId`.
class ResourceProfileAmountUpdater : public engine::Component {
public:
    std::string resourceId;
    IResourceContainer* resourceContainer = nullptr;

    /// The ids meant for `resourceId`.
    static std::vector<std::string> Names() { return {"key_for_crate"}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnResourcesChanged(Events::Event& e);
    bool listening_ = false;
};

/** @file resource_container_updater.cpp Following the price events of a view. */
#include "economy/resource_container_updater.h"

#include "core/event_manager.h"
#include "economy/resource_price_container.h"
#include "profile/resource_item.h"

void ResourceContainerUpdater::OnEnable() {
    listening_ = eventName;
    if (!listening_.empty())
        EventManager::AddEventListener(listening_, Events::EventHandler::Bind(this, &ResourceContainerUpdater::OnEvent));
}

void ResourceContainerUpdater::OnDisable() {
    if (!listening_.empty())
        EventManager::RemoveEventListener(listening_, Events::EventHandler::Bind(this, &ResourceContainerUpdater::OnEvent));
    listening_.clear();
}

void ResourceContainerUpdater::OnEvent(Events::Event& e) {
    auto* withData = dynamic_cast<Events::EventWithData*>(&e);
    if (!withData) return;
    const auto* item = std::any_cast<DataModel::Constants::ResourceItem>(&withData->Data);
    if (item)
        if (auto* view = container.Get()) view->UpdateWith(*item);
}

/** @file resource_container_updater.cpp Following the price events and the player's amount on a view. */
#include "economy/resource_container_updater.h"

#include "core/console.h"
#include "core/event_manager.h"
#include "economy/resource_container.h"
#include "engine/game_object.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/resource_item.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace {

// Keeps a resource view on the same object up to date from events. One component passes on items
// carried by a configurable price event, the other follows the player's held amount of a single
// resource. Both look up the view in Awake, and without one they disable themselves and never
// subscribe. What was subscribed is remembered, so OnDestroy removes exactly that.
IResourceContainer* FindView(engine::Component& self) {
    auto* view = self.gameObject().GetComponent<IResourceContainer>();
    if (!view) {
        self.SetEnabled(false);
        Console::Warning("[ResourceContainerUpdater] IResourceContainer listener not found. ", ConsoleChannelType::Default);
    }
    return view;
}

}  // namespace

void ResourceContainerUpdater::Awake() {
    resourceContainer = FindView(*this);
    if (!resourceContainer) return;
    // The two known types overwrite eventName; with any other type the name already set is used.
    if (eventType == ResourceContainerUpdaterEvents::CARD_PART_UPGRADE_PRICE)
        eventName = "UPDATE_CARD_PART_UPGRADE_PRICE";
    else if (eventType == ResourceContainerUpdaterEvents::CAR_STARS_UPGRADE_PRICE)
        eventName = "UPDATE_CAR_STARS_UPGRADE_PRICE";
    // Removal uses this copy, so changing eventName later cannot leave the handler registered.
    listening_ = eventName;
    if (!listening_.empty())
        EventManager::AddEventListener(listening_, Events::EventHandler::Bind(this, &ResourceContainerUpdater::OnEvent));
}

void ResourceContainerUpdater::OnDestroy() {
    if (!listening_.empty())
        EventManager::RemoveEventListener(listening_, Events::EventHandler::Bind(this, &ResourceContainerUpdater::OnEvent));
    listening_.clear();
}

void ResourceContainerUpdater::OnEvent(Events::Event& e) {
    auto* withData = dynamic_cast<Events::EventWithData*>(&e);
    if (!withData || !resourceContainer) return;
    // The pointer form of any_cast gives null for any other payload type, so such events are
    // ignored rather than throwing.
    if (const auto* item = std::any_cast<DataModel::Constants::ResourceItem>(&withData->Data))
        resourceContainer->UpdateWith(*item);
}

void ResourceProfileAmountUpdater::Awake() {
    resourceContainer = FindView(*this);
    if (!resourceContainer || resourceId.empty()) return;
    listening_ = true;
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ResourceProfileAmountUpdater::OnResourcesChanged));
    // Without a profile the view starts at 0 and stays there until a matching change event
    // arrives.
    int held = 0;
    if (const auto& user = GlobalData::UserProfile) held = UserProfileExtensions::GetResource(*user, resourceId);
    resourceContainer->UpdateWith({resourceId, held});
}

void ResourceProfileAmountUpdater::OnDestroy() {
    if (listening_)
        EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                          Events::EventHandler::Bind(this, &ResourceProfileAmountUpdater::OnResourcesChanged));
    listening_ = false;
}

void ResourceProfileAmountUpdater::OnResourcesChanged(Events::Event& e) {
    if (!GlobalData::UserProfile || !resourceContainer) return;
    // The unchecked cast relies on this event id being raised only with
    // ProfileResourcesChangedEvent.
    const auto& change = static_cast<ProfileResourcesChangedEvent&>(e);
    // The event covers all resources, so changes to other ids are dropped here.
    if (change.ResourceId() != resourceId) return;
    resourceContainer->UpdateWith({change.ResourceId(), change.Current()});
}

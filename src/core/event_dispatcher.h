/** @file event_dispatcher.h A bus: handler lists by event name, and one cached event per name. */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/event_handler.h"
#include "engine/component.h"

namespace Events {

/// The handler list of one name. Adding and removing replace the list, so a dispatch walks the
/// list it took when it began, whatever its handlers change.
class EventWrapper {
public:
    using List = std::vector<EventHandler>;

    void Add(const EventHandler& handler);
    /// Removes the last handler equal to the given one.
    void Remove(const EventHandler& handler);
    void Invoke(Event& e) const;
    void Clear() { OnHandler = std::make_shared<const List>(); }
    bool Empty() const { return OnHandler->empty(); }
    std::size_t Count() const { return OnHandler->size(); }

    std::shared_ptr<const List> OnHandler = std::make_shared<const List>();
};

/// Names are exact, case-sensitive texts. Synchronous: a dispatch calls every handler before it
/// returns; a handler's failure ends the dispatch and reaches the sender.
class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    void AddListener(const std::string& name, const EventHandler& handler);
    void RemoveListener(const std::string& name, const EventHandler& handler);
    void Dispatch(Event& e);
    /// Dispatches the one cached event of the name, made on the first by-name dispatch.
    void Dispatch(const std::string& name);
    void ClearEventHandlers();

    std::size_t ListenerCount(const std::string& name) const;
    bool HasCachedEvent(const std::string& name) const { return eventsCache.contains(name); }

protected:
    std::map<std::string, EventWrapper, std::less<>> wrappers;
    std::map<std::string, std::unique_ptr<Event>, std::less<>> eventsCache;
};

/// A scene component with a bus of its own (no by-name form).
class EventBehaviour : public engine::Component {
public:
    void AddListener(const std::string& name, const EventHandler& handler) { bus_.AddListener(name, handler); }
    void RemoveListener(const std::string& name, const EventHandler& handler) { bus_.RemoveListener(name, handler); }
    void Dispatch(Event& e) { bus_.Dispatch(e); }
    void ClearEventHandlers() { bus_.ClearEventHandlers(); }

private:
    EventDispatcher bus_;
};

}  // namespace Events

/** @file event_manager.cpp The global bus and its hand-over from other threads. */
#include "core/event_manager.h"

#include "engine/log.h"
#include "engine/main_thread_queue.h"

// Offers one process-wide bus through static functions that forward to a single instance. The
// dispatch functions check the calling thread first: on the main thread handlers run before the
// call returns, elsewhere the work is queued or refused.
EventManager* EventManager::_instance = nullptr;

EventManager& EventManager::Instance() {
    static EventManager bus;
    _instance = &bus;
    return bus;
}

// No thread check or lock here: listeners must be added and removed on the main thread.
void EventManager::AddEventListener(const std::string& name, const Events::EventHandler& handler) {
    Instance().AddListener(name, handler);
}

void EventManager::RemoveEventListener(const std::string& name, const Events::EventHandler& handler) {
    Instance().RemoveListener(name, handler);
}

void EventManager::DispatchEvent(Events::Event& e) {
    if (!engine::MainThreadQueue::IsMainThread()) {
        engine::Log::Error("[EventManager] Event \"" + e.Type() +
                           "\" dispatched off the main thread; use DispatchEventFromAnyThread with an owned event.");
        // The caller owns this event and may destroy it before a queued action could run, so it is
        // not posted.
        return;
    }
    Instance().Dispatch(e);
}

void EventManager::DispatchEvent(const std::string& name) {
    if (!engine::MainThreadQueue::IsMainThread()) {
        // Captures a copy of the name, as the caller's string may be gone by then.
        engine::MainThreadQueue::Post([name] { Instance().Dispatch(name); });
        return;
    }
    Instance().Dispatch(name);
}

void EventManager::DispatchEventFromAnyThread(std::shared_ptr<Events::Event> e) {
    if (engine::MainThreadQueue::IsMainThread()) {
        Instance().Dispatch(*e);
        return;
    }
    // The queued action shares ownership, which keeps the event alive until its handlers have run.
    engine::MainThreadQueue::Post([e = std::move(e)] { Instance().Dispatch(*e); });
}

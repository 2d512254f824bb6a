/** @file extensions.cpp Bookkeeping of timed calls, scrolling and race-look values. */
#include "core/extensions.h"

#include <unordered_map>

#include "engine/engine.h"

namespace Extensions {

namespace detail {

namespace {
// Pending timed calls by object and method, so one method's calls can be cancelled alone.
std::unordered_multimap<std::string, std::weak_ptr<engine::RoutineId>>& Pending() {
    // Holds weak pointers, so an entry never keeps a finished call's id alive; Remember sweeps out
    // the expired ones.
    static std::unordered_multimap<std::string, std::weak_ptr<engine::RoutineId>> pending;
    return pending;
}
}  // namespace

// Joins the raw bytes of the object's address and of the method pointer. The key may contain zero
// bytes, so it must be handled by length, never as a C string.
std::string MethodKey(const void* object, const void* method, std::size_t size) {
    std::string key(reinterpret_cast<const char*>(&object), sizeof object);
    key.append(static_cast<const char*>(method), size);
    return key;
}

void Remember(const std::string& key, std::shared_ptr<engine::RoutineId> id) {
    auto& pending = Pending();
    // Drop the entries of calls that are over.
    for (auto it = pending.begin(); it != pending.end();) it = it->second.expired() ? pending.erase(it) : std::next(it);
    pending.emplace(key, id);
}

// One method may have several pending calls under the same key, so the id picks the right one.
// Invoke calls this before running the method, so a CancelInvoke made inside it no longer finds
// the running call.
void Forget(const std::string& key, const engine::RoutineId& id) {
    auto [first, last] = Pending().equal_range(key);
    for (auto it = first; it != last; ++it)
        if (auto held = it->second.lock(); held && *held == id) {
            Pending().erase(it);
            return;
        }
}

void CancelAll(engine::Component& object, const std::string& key) {
    auto [first, last] = Pending().equal_range(key);
    for (auto it = first; it != last; ++it)
        if (auto held = it->second.lock()) object.StopRoutine(*held);
    // Erased only after the walk, which keeps the range's iterators valid.
    Pending().erase(key);
}

}  // namespace detail

bool IsPointerOverUIObject(const engine::ui::GraphicRaycaster& raycaster, engine::ui::Vector2 position) {
    return raycaster.IsPointerOverControl(position);
}

void ScrollToPosition(engine::ui::ScrollRect& view, float p) {
    engine::ui::Vector2 position = view.normalizedPosition();
    if (view.vertical) {
        // The vertical axis runs from 1 at the top to 0 at the bottom, so p = 0.25 gives y = 0.75.
        // A view that scrolls both ways moves only vertically.
        position.y = 1 - p;
    } else if (view.horizontal) {
        position.x = p;
    }
    view.SetNormalizedPosition(position);
}

engine::Routine ScrollToPositionNextFrame(engine::Handle<engine::ui::ScrollRect> view, float p) {
    co_yield nullptr;
    // Looked up after the wait, because the view may have been destroyed in between.
    if (auto* v = view.Get()) ScrollToPosition(*v, p);
}

engine::Routine ScrollToElementNextFrame(engine::Handle<engine::ui::ScrollRect> view, int index, int count) {
    float p = 0;
    if (auto* v = view.Get(); v && count != 0) {
        // Elements count from 1: in a vertical list of 10, index 5 gives p = 0.4; a horizontal one
        // gives 0.45. A count of 0 skips the division and leaves p at 0.
        if (v->vertical) p = (static_cast<float>(index) - 1) / static_cast<float>(count);
        else if (v->horizontal) p = (static_cast<float>(index) - 0.5f) / static_cast<float>(count);
    }
    co_yield ScrollToPositionNextFrame(view, p);
}

}  // namespace Extensions

/** @file extensions.h Random picks from lists, array and table helpers, timed calls on components and list scrolling. */
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic_raycaster.h"

namespace Extensions {

// --- random picks: every pick goes through engine::Random ------------------------------------

/// Empty: the type's default. Below 100 elements: element (random in [0, 100)) modulo the count,
/// so early elements are slightly favoured when 100 is not a multiple of the count.
template <typename T>
T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    const int count = static_cast<int>(list.size());
    if (count < 100) return list[static_cast<std::size_t>(engine::Random::Range(0, 100) % count)];
    return list[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

/// In place: each position swaps with a random one at or after it.
template <typename T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[static_cast<std::size_t>(engine::Random::Range(i, count))]);
}

template <typename T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
}

namespace detail {
template <typename T>
std::vector<T> NotIn(const std::vector<T>& list, const std::vector<T>& taken) {
    std::vector<T> rest;
    for (const auto& e : list)
        if (std::find(taken.begin(), taken.end(), e) == taken.end()) rest.push_back(e);
    return rest;
}
}  // namespace detail

/// `count` picks without repeats; a pick with nothing left adds the default.
template <typename T>
std::vector<T> GetRandom(const std::vector<T>& list, int count) {
    std::vector<T> result;
    for (int i = 0; i < count; ++i) {
        std::vector<T> candidates = detail::NotIn(list, result);
        Shuffle(candidates);
        result.push_back(GetRandom(candidates));
    }
    return result;
}

/// `minimum` picks, then (maximum - minimum) more chances of one more pick, each taken on a coin toss.
template <typename T>
std::vector<T> GetRandom(const std::vector<T>& list, int minimum, int maximum) {
    std::vector<T> result = GetRandom(list, minimum);
    for (int i = 0; i < maximum - minimum; ++i)
        if (engine::Random::Value() > 0.5f) result.push_back(GetRandom(detail::NotIn(list, result)));
    return result;
}

// --- arrays and tables -----------------------------------------------------------------------

template <typename T>
std::vector<T> Range(const std::vector<T>& array, int length) {
    const auto n = static_cast<std::size_t>(std::clamp<int>(length, 0, static_cast<int>(array.size())));
    return std::vector<T>(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(n));
}

/// The start is clamped to 0 .. length - 2.
template <typename T>
std::vector<T> Range(const std::vector<T>& array, int start, int length) {
    const int size = static_cast<int>(array.size());
    start = std::max(0, std::min(start, size - 2));
    const int n = std::max(0, std::min(size - start, length));
    return std::vector<T>(array.begin() + start, array.begin() + start + n);
}

template <typename Map, typename Key>
typename Map::mapped_type Find(const Map& table, const Key& key) {
    auto it = table.find(key);
    return it == table.end() ? typename Map::mapped_type{} : it->second;
}

namespace detail {
template <typename T>
bool IsNone(const T& value) {
    if constexpr (std::is_pointer_v<T>) return value == nullptr;
    else if constexpr (requires { value.has_value(); }) return !value.has_value();
    else if constexpr (requires { value.get(); }) return value.get() == nullptr;
    else return false;
}
}  // namespace detail

/// None elements are skipped, so none is never found.
template <typename T, typename Item>
bool Contains(const std::vector<T>& array, const Item& item) {
    for (const auto& e : array)
        if (!detail::IsNone(e) && e == item) return true;
    return false;
}

template <typename T, typename Test>
bool Exists(const std::vector<T>& array, Test test) {
    return std::any_of(array.begin(), array.end(), test);
}

// --- timed calls on a component, in game time ----------------------------------------------

namespace detail {
std::string MethodKey(const void* object, const void* method, std::size_t size);
void Remember(const std::string& key, std::shared_ptr<engine::RoutineId> id);
void Forget(const std::string& key, const engine::RoutineId& id);
void CancelAll(engine::Component& object, const std::string& key);

template <typename T>
std::string KeyOf(T& object, void (T::*method)()) {
    return MethodKey(&object, &method, sizeof method);
}
}  // namespace detail

/// Calls the method after `delay` seconds of game time; the call dies with the object.
template <typename T>
void Invoke(T& object, void (T::*method)(), float delay) {
    const std::string key = detail::KeyOf(object, method);
    auto id = std::make_shared<engine::RoutineId>();
    auto routine = [](T* self, void (T::*m)(), float seconds, std::string k,
                      std::shared_ptr<engine::RoutineId> own) -> engine::Routine {
        co_yield engine::WaitForSeconds{seconds};
        detail::Forget(k, *own);
        (self->*m)();
    };
    *id = object.StartRoutine(routine(&object, method, delay, key, id));
    detail::Remember(key, id);
}

template <typename T>
void InvokeRepeating(T& object, void (T::*method)(), float delay, float period) {
    const std::string key = detail::KeyOf(object, method);
    auto id = std::make_shared<engine::RoutineId>();
    // The routine holds its own id, which keeps the entry live for `CancelInvoke`.
    auto routine = [](T* self, void (T::*m)(), float first, float every,
                      std::shared_ptr<engine::RoutineId> own) -> engine::Routine {
        (void)own;
        co_yield engine::WaitForSeconds{first};
        for (;;) {
            (self->*m)();
            co_yield engine::WaitForSeconds{every};
        }
    };
    *id = object.StartRoutine(routine(&object, method, delay, period, id));
    detail::Remember(key, id);
}

/// Cancels the pending timed calls of that method on the object.
template <typename T>
void CancelInvoke(T& object, void (T::*method)()) {
    detail::CancelAll(object, detail::KeyOf(object, method));
}

// --- UI and race look ------------------------------------------------------------------------

bool IsPointerOverUIObject(const engine::ui::GraphicRaycaster& raycaster, engine::ui::Vector2 position);
/// p = 0 shows the start of the content (top of a vertical view, left of a horizontal one),
/// p = 1 its end.
void ScrollToPosition(engine::ui::ScrollRect& view, float p);
engine::Routine ScrollToPositionNextFrame(engine::Handle<engine::ui::ScrollRect> view, float p);
engine::Routine ScrollToElementNextFrame(engine::Handle<engine::ui::ScrollRect> view, int index, int count);

}  // namespace Extensions

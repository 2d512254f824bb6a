/** @file extensions_game_clock.h Timed calls on components at an instant of the game clock. */
#pragma once

#include "core/date_time.h"
#include "core/extensions.h"

namespace Extensions {

namespace detail {
double SecondsUntil(DateTime utc);
}  // namespace detail

/// Calls after the seconds left until the UTC instant on the game clock; an instant now or past
/// calls nothing.
template <typename T>
void Invoke(T& object, void (T::*method)(), DateTime utc) {
    const double seconds = detail::SecondsUntil(utc);
    if (seconds > 0) Invoke(object, method, static_cast<float>(seconds));
}

}  // namespace Extensions

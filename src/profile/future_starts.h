/** @file future_starts.h Saved start times later than the game clock, counted as just started. */
#pragma once

#include <string_view>

#include "core/date_time.h"

namespace FutureStarts {

/// A start later than `now` counts as just started: it is set to `now` and logged with `what`
/// (the record that holds it). True when it was moved, so the caller saves.
bool Settle(DateTime& start, DateTime now, std::string_view what);

}  // namespace FutureStarts

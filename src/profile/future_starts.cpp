/** @file future_starts.cpp Saved start times later than the game clock, counted as just started. */
#include "profile/future_starts.h"

#include <string>

#include "core/console.h"

namespace FutureStarts {

bool Settle(DateTime& start, DateTime now, std::string_view what) {
    if (start.Ticks <= now.Ticks) return false;
    Console::Warning("[FutureStarts] " + std::string(what) + " started at " + start.ToJsonText() + ", after the clock's " +
                     now.ToJsonText() + ": it counts as just started");
    start = DateTime(now.Ticks, DateTimeKind::Utc);
    return true;
}

}  // namespace FutureStarts

/** @file extensions_game_clock.cpp Seconds left until an instant, on the game clock. */
#include "profile/extensions_game_clock.h"

#include "core/time_span.h"
#include "profile/game_date_time.h"

namespace Extensions::detail {

double SecondsUntil(DateTime utc) {
    return static_cast<double>((utc.ToUniversalTime() - GameDateTime::UtcNow()).Ticks) / TimeSpan::TicksPerSecond;
}

}  // namespace Extensions::detail

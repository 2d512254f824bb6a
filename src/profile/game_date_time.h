/** @file game_date_time.h The game's one clock: server UTC time advanced by the engine's real-time clock, with the daily resets and seasons. */
#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "core/time_span.h"

/// Set from the server's time stamp at load and restore, and from the device's UTC clock until
/// then. Player-zone values are UTC instants shifted by the profile's offset; only their date and
/// hour mean anything. Main thread only.
class GameDateTime {
public:
    /// The server's time, converted to UTC, taken as the time now.
    static void Initialize(DateTime _server);
    static void Initialize(std::int64_t _serverUnixTimestamp);

    /// The server's UTC time now, to the millisecond.
    static DateTime UtcNow();
    /// The player's offset from UTC (the profile's); zero without a profile.
    static TimeSpan GMToffset();
    /// The minimum date-time stands for "never" and passes unchanged.
    static DateTime UtcToTimeZone(DateTime utc);
    static DateTime TimeZoneToUtc(DateTime local);
    static DateTime NowTimeZone();

    /// The latest daily reset at or before now, and the first after it: "dayStartHour" in the
    /// player's zone, read once per process.
    static DateTime GetLastDayResetTime();
    static DateTime GetNextDayResetTime();
    static TimeSpan GetNextDayResetTimer();

    /// The championship day turns at "championship_refresh_time" UTC, or at "dayStartHour" taken
    /// as a UTC hour when the constant is missing; read on every call.
    static DateTime GetLastDayChampionshipResetTime();
    static DateTime GetLastDayChampionshipResetTime(DateTime _date);
    static DateTime GetNextDayChampionshipResetTime();
    static TimeSpan GetNextDayChampionshipResetTimer();

    /// Bounds of the season that holds now; logged in the player's zone unless `_silence`.
    static DateTime GetSeasonStartTime(bool _silence);
    static DateTime GetSeasonEndTime(bool _silence);

    /// Back to the state of a fresh process: the device's clock, and no day start hour read yet.
    static void Reset();

private:
    static DateTime StartupTime();
    static int DayStartHour();

    static inline bool initialized = false;
    static inline DateTime serverUtcDateTimeAtStartup;
    static inline int dayStartHour = -1;
};

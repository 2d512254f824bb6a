/** @file game_date_time.cpp The clock, the day resets and the season bounds. */
#include "profile/game_date_time.h"

#include <cmath>
#include <cstdio>

#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "engine/engine.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

// Derives the game's times from one stored instant, the UTC time at which the engine's real-time
// clock stood at zero. `Initialize` works that instant out and `UtcNow` adds the engine's running
// time to it. Daily resets shift the time now into the player's zone, search for the hour there
// and shift the result back, while championship resets make the same search in UTC. Season bounds
// count whole season lengths from a fixed first day.
constexpr std::int64_t kTicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;

// Without an engine the running time is zero, so the clock stands still at the stored instant.
double RealtimeSinceStartup() { return engine::Engine::Exists() ? engine::Time::RealtimeSinceStartup() : 0.0; }

// Seconds added to a date-time count to the nearest millisecond.
TimeSpan Seconds(double seconds) { return {std::llround(seconds * 1000) * kTicksPerMillisecond}; }

// The remainder of a whole day in ticks is the time of day; taking it off leaves the date and
// keeps the kind.
DateTime Midnight(DateTime t) { return DateTime(t.Ticks - t.Ticks % TimeSpan::TicksPerDay, t.Kind); }
int HourOf(DateTime t) { return static_cast<int>(t.Ticks % TimeSpan::TicksPerDay / TimeSpan::TicksPerHour); }

constexpr TimeSpan kDay{TimeSpan::TicksPerDay};

// The latest instant at hour `hour` at or before `t`, or the first one after it; whole hours
// are compared, so at the hour exactly the last one is `t` itself.
DateTime LastAtHour(DateTime t, int hour) {
    DateTime day = Midnight(t);
    // With hour 5, 04:59 goes back to yesterday's 05:00, while 05:00 stays on today's.
    if (HourOf(t) < hour) day = day - kDay;
    return day + TimeSpan::FromHours(hour);
}
DateTime NextAtHour(DateTime t, int hour) {
    DateTime day = Midnight(t);
    // This test is the exact opposite of the one in `LastAtHour`, so for the same input the two
    // results are always one day apart. At 05:00 with hour 5 the last is today's and the next is
    // tomorrow's.
    if (HourOf(t) >= hour) day = day + kDay;
    return day + TimeSpan::FromHours(hour);
}

int ChampionshipHour() {
    return ConfigurationsExtensions::GetConstantInt(
        ConfigurationsExtensions::HasConstant("championship_refresh_time") ? "championship_refresh_time" : "dayStartHour");
}

std::string Text(DateTime t) {
    const DateTime::Parts p = t.ToParts();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buffer;
}

}  // namespace

// Starts the clock from the device's time on first use, so it can be read before a server time is
// set; a later `Initialize` replaces that start.
DateTime GameDateTime::StartupTime() {
    if (!initialized) Initialize(DateTime::UtcNow());
    return serverUtcDateTimeAtStartup;
}

void GameDateTime::Initialize(DateTime _server) {
    // The engine's clock is read in single precision, as the engine hands it out.
    const float elapsed = static_cast<float>(RealtimeSinceStartup());
    // A server time of 12:00:30 with the engine at 30 seconds stores 12:00:00, and `UtcNow` adds
    // the 30 seconds back.
    serverUtcDateTimeAtStartup = _server.ToUniversalTime() - Seconds(elapsed);
    initialized = true;
}

void GameDateTime::Initialize(std::int64_t _serverUnixTimestamp) {
    const auto epoch = *DateTime::FromParts(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    Initialize(epoch + TimeSpan::FromSeconds(_serverUnixTimestamp));
}

DateTime GameDateTime::UtcNow() {
    const DateTime now = StartupTime() + Seconds(RealtimeSinceStartup());
    // Rebuilt from the ticks so that the result is marked UTC whatever kind the sum carries.
    return DateTime(now.Ticks, DateTimeKind::Utc);
}

TimeSpan GameDateTime::GMToffset() {
    const auto& user = GlobalData::UserProfile;
    return user && user->UserProfileData ? user->UserProfileData->UtcOffset : TimeSpan{};
}

DateTime GameDateTime::UtcToTimeZone(DateTime utc) {
    // Once shifted, the minimum would no longer compare equal to the value that stands for
    // "never".
    if (utc == DateTime::MinValue()) return utc;
    const DateTime local = utc + GMToffset();
    return DateTime(local.Ticks, DateTimeKind::Unspecified);
}

DateTime GameDateTime::TimeZoneToUtc(DateTime local) {
    const DateTime utc = local - GMToffset();
    return DateTime(utc.Ticks, DateTimeKind::Utc);
}

DateTime GameDateTime::NowTimeZone() { return UtcToTimeZone(UtcNow()); }

int GameDateTime::DayStartHour() {
    // A negative hour means not read yet; `Reset` restores it, so the next call reads the constant
    // again.
    if (dayStartHour < 0) dayStartHour = ConfigurationsExtensions::GetConstantInt("dayStartHour");
    return dayStartHour;
}

// With an offset of +3 hours and a start hour of 5, the reset falls at 02:00 UTC.
DateTime GameDateTime::GetLastDayResetTime() { return TimeZoneToUtc(LastAtHour(NowTimeZone(), DayStartHour())); }
DateTime GameDateTime::GetNextDayResetTime() { return TimeZoneToUtc(NextAtHour(NowTimeZone(), DayStartHour())); }
TimeSpan GameDateTime::GetNextDayResetTimer() { return GetNextDayResetTime() - UtcNow(); }

DateTime GameDateTime::GetLastDayChampionshipResetTime() { return GetLastDayChampionshipResetTime(UtcNow()); }
DateTime GameDateTime::GetLastDayChampionshipResetTime(DateTime _date) {
    // No zone shift is made here: the hour is looked for in the date as given, and the result is
    // marked UTC.
    const DateTime t = LastAtHour(_date, ChampionshipHour());
    return DateTime(t.Ticks, DateTimeKind::Utc);
}
DateTime GameDateTime::GetNextDayChampionshipResetTime() {
    const DateTime t = NextAtHour(UtcNow(), ChampionshipHour());
    return DateTime(t.Ticks, DateTimeKind::Utc);
}
TimeSpan GameDateTime::GetNextDayChampionshipResetTimer() { return GetNextDayChampionshipResetTime() - UtcNow(); }

DateTime GameDateTime::GetSeasonStartTime(bool _silence) {
    const int n = DataModelUtils::GetSeasonNumber(UtcNow());
    // Season 1 starts on the null day itself, hence n - 1: with a length of 30 days, season 3
    // starts 60 days after it. The product is widened to 64 bits first, because the ticks of a
    // single day already exceed an int.
    const DateTime start = DataModelUtils::GetSeasonNullDayTime() +
                           TimeSpan{static_cast<std::int64_t>(n - 1) * DataModelUtils::GetSeasonLengthDays() * TimeSpan::TicksPerDay};
    if (!_silence) Console::Log("[GameDateTime] season start: " + Text(UtcToTimeZone(start)), ConsoleChannelType::Default);
    return start;
}

DateTime GameDateTime::GetSeasonEndTime(bool _silence) {
    const int n = DataModelUtils::GetSeasonNumber(UtcNow());
    // n lengths lead to the start of season n + 1, which is the end of season n.
    const DateTime end = DataModelUtils::GetSeasonNullDayTime() +
                         TimeSpan{static_cast<std::int64_t>(n) * DataModelUtils::GetSeasonLengthDays() * TimeSpan::TicksPerDay};
    if (!_silence) Console::Log("[GameDateTime] season end: " + Text(UtcToTimeZone(end)), ConsoleChannelType::Default);
    return end;
}

void GameDateTime::Reset() {
    // The stored instant can stay as it is, since `StartupTime` sets it anew before reading it
    // while this flag is false.
    initialized = false;
    dayStartHour = -1;
}

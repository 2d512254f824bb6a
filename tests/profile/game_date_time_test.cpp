/** @file game_date_time_test.cpp The game clock on the engine's clock, the day resets in the player's zone and the seasons. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "core/console.h"
#include "engine/device_clock.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// Failures show readable instants.
static void PrintTo(const DateTime& t, std::ostream* os) { *os << t.ToJsonText(); }

namespace {

using testing_support::EngineTest;

// The result is dereferenced unchecked, so the parts must form a real date.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
TimeSpan Minutes(std::int64_t m) { return {m * TimeSpan::TicksPerMinute}; }

// The clock, the configuration, the profile, the console and the device clock are global, so the
// fixture sets them up before each test and its destructor undoes them. A test that leaves its own
// mark there would otherwise change the next one.
class GameDateTimeTest : public EngineTest {
protected:
    GameDateTimeTest() {
        // Drops the start instant and the day start hour kept from an earlier test; the hour is
        // otherwise read only once.
        GameDateTime::Reset();
        GlobalData::IsDebugLog = true;
        Console::Clear();
        GlobalData::UserProfile = std::make_shared<UserData>();
        Constants({{"dayStartHour", "5"}});
    }
    ~GameDateTimeTest() override {
        GameDateTime::Reset();
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        GlobalData::IsDebugLog = false;
        engine::DeviceClock::Unpin();
    }
    // Puts a new configuration in place of the old one, so constants not named in the call are
    // gone. A test that changes one constant has to repeat the others it still needs.
    static void Constants(std::map<std::string, std::string> constants) {
        auto c = std::make_shared<Configurations>();
        for (auto& [key, value] : constants) c->Constants_dic[key] = value;
        GlobalData::Configurations = c;
    }
    // Needs the profile made by the constructor, so it must not be called after a test has reset
    // it.
    static void Offset(TimeSpan offset) { GlobalData::UserProfile->UserProfileData->UtcOffset = offset; }
    static bool Logged(const std::string& part) {
        for (const auto& e : Console::GetFullConsoleLog())
            if (e.Text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(GameDateTimeTest, RunsOnTheEnginesRealTimeFromTheServerStamp) {
    // These ten seconds pass before the clock is set and must not be added to the server's time.
    Frames(30, 1.0f / 3);  // ten seconds before the server's time arrives
    // The explicit 64-bit type selects the form that takes Unix seconds; the other calls pass a
    // DateTime.
    GameDateTime::Initialize(std::int64_t{1614592800});  // 2021-03-01 10:00:00 UTC
    EXPECT_EQ(GameDateTime::UtcNow(), Utc(2021, 3, 1, 10));
    EXPECT_EQ(GameDateTime::UtcNow().Kind, DateTimeKind::Utc);
    Frames(90, 1.0f / 30);  // three seconds of frames
    EXPECT_EQ(GameDateTime::UtcNow(), Utc(2021, 3, 1, 10, 0, 3));
    // Sixty frames of half a second add 30 seconds at time scale 0, so the clock must follow
    // unscaled time: 10:00:03 becomes 10:00:33.
    engine::Time::SetTimeScale(0);  // a paused game keeps the real clock running
    Frames(60, 0.5f);
    EXPECT_EQ(GameDateTime::UtcNow(), Utc(2021, 3, 1, 10, 0, 33));

    // A second call starts the clock afresh, and the 33 seconds already run are not carried over.
    GameDateTime::Initialize(Utc(2030, 1, 1));
    EXPECT_EQ(GameDateTime::UtcNow(), Utc(2030, 1, 1));
}

TEST_F(GameDateTimeTest, AddsTheEnginesRealTimeToTheMillisecond) {
    GameDateTime::Initialize(Utc(2021, 3, 1));
    // 12.4 ms of frame time counts as 12 ms, which keeps float noise below a millisecond out of
    // the clock.
    Frames(1, 0.0124f);
    EXPECT_EQ((GameDateTime::UtcNow() - Utc(2021, 3, 1)).Ticks, 12 * TimeSpan::TicksPerSecond / 1000);
}

TEST_F(GameDateTimeTest, BeforeAnyServerTimeTheDevicesUtcClockIsUsed) {
    engine::DeviceClock::Pin(Utc(2022, 7, 4, 12).ToTimePoint(), std::chrono::seconds(0));
    // Two seconds of frames go by before the clock is first asked. They do not count, whereas the
    // two seconds after the first use do.
    Frames(20, 0.1f);
    EXPECT_EQ(GameDateTime::UtcNow(), Utc(2022, 7, 4, 12, 0, 0));  // the first use fixes the start
    Frames(20, 0.1f);
    EXPECT_EQ(GameDateTime::UtcNow(), Utc(2022, 7, 4, 12, 0, 2));
}

TEST_F(GameDateTimeTest, TheMinimumDateTimeStaysNeverInEveryZone) {
    for (auto offset : {TimeSpan::FromHours(-11), TimeSpan{}, TimeSpan::FromHours(14)}) {
        Offset(offset);
        // The minimum stands for "never" and must not be shifted: eleven hours less would leave
        // the range of DateTime, and any hours more would make it an ordinary date.
        EXPECT_EQ(GameDateTime::UtcToTimeZone(DateTime::MinValue()), DateTime::MinValue());
        EXPECT_EQ(GameDateTime::TimeZoneToUtc(GameDateTime::UtcToTimeZone(Utc(2021, 1, 1))), Utc(2021, 1, 1));
    }
    GlobalData::UserProfile.reset();
    // With no profile loaded the player's zone is taken as UTC.
    EXPECT_EQ(GameDateTime::GMToffset(), TimeSpan{});
}

TEST_F(GameDateTimeTest, DayResetsFollowTheStartHourInThePlayersZone) {
    struct Case {
        const char* name;
        int startHour;
        TimeSpan offset;
        DateTime now, last, next;
    };
    // The reset hour is local and the instants are UTC, so an offset of +3 puts 05:00 at 02:00
    // UTC. In "zone crosses midnight", 23:30 UTC on the 9th is already 02:30 on the 10th for the
    // player. That is before 05:00, so the last reset is still the one of the 9th, at 02:00 UTC.
    // In "month end west", 03:00 UTC on 1 March is 22:00 on 28 February for the player, whose last
    // reset was that day at 10:00 UTC.
    const std::vector<Case> cases{
        {"just before", 5, {}, Utc(2021, 6, 10, 4, 59, 59), Utc(2021, 6, 9, 5), Utc(2021, 6, 10, 5)},
        {"at the hour", 5, {}, Utc(2021, 6, 10, 5), Utc(2021, 6, 10, 5), Utc(2021, 6, 11, 5)},
        {"east by three", 5, TimeSpan::FromHours(3), Utc(2021, 6, 10, 12), Utc(2021, 6, 10, 2), Utc(2021, 6, 11, 2)},
        {"half hour zone", 0, TimeSpan::FromHours(5) + Minutes(30), Utc(2021, 6, 10, 12), Utc(2021, 6, 9, 18, 30),
         Utc(2021, 6, 10, 18, 30)},
        {"zone crosses midnight", 5, TimeSpan::FromHours(3), Utc(2021, 6, 9, 23, 30), Utc(2021, 6, 9, 2),
         Utc(2021, 6, 10, 2)},
        {"month end west", 5, TimeSpan::FromHours(-5), Utc(2021, 3, 1, 3), Utc(2021, 2, 28, 10), Utc(2021, 3, 1, 10)},
        {"month end east", 5, TimeSpan::FromHours(3), Utc(2021, 2, 28, 23), Utc(2021, 2, 28, 2), Utc(2021, 3, 1, 2)},
        {"leap day", 5, {}, Utc(2024, 2, 28, 6), Utc(2024, 2, 28, 5), Utc(2024, 2, 29, 5)},
        {"year end east", 5, TimeSpan::FromHours(3), Utc(2021, 12, 31, 23, 30), Utc(2021, 12, 31, 2),
         Utc(2022, 1, 1, 2)},
        {"year end west", 5, TimeSpan::FromHours(-8), Utc(2023, 1, 1, 3), Utc(2022, 12, 31, 13), Utc(2023, 1, 1, 13)},
    };
    for (const auto& c : cases) {
        // The start hour is kept after its first use, so without this the "half hour zone" row
        // would still run with the 5 of the rows before it.
        GameDateTime::Reset();
        Constants({{"dayStartHour", std::to_string(c.startHour)}});
        Offset(c.offset);
        GameDateTime::Initialize(c.now);
        EXPECT_EQ(GameDateTime::GetLastDayResetTime(), c.last) << c.name;
        EXPECT_EQ(GameDateTime::GetNextDayResetTime(), c.next) << c.name;
        EXPECT_EQ(GameDateTime::GetNextDayResetTimer(), c.next - c.now) << c.name;
        // At the very moment of a reset the timer shows the full day to the next one, never zero.
        EXPECT_GT(GameDateTime::GetNextDayResetTimer().Ticks, 0) << c.name;
    }
}

TEST_F(GameDateTimeTest, TheDayStartHourIsReadOncePerProcess) {
    GameDateTime::Initialize(Utc(2021, 6, 10, 12));
    EXPECT_EQ(GameDateTime::GetNextDayResetTime(), Utc(2021, 6, 11, 5));
    // The new hour has no effect until Reset is called, so the day cannot shift while the game
    // runs.
    Constants({{"dayStartHour", "20"}});
    EXPECT_EQ(GameDateTime::GetNextDayResetTime(), Utc(2021, 6, 11, 5));
}

TEST_F(GameDateTimeTest, TheChampionshipDayTurnsInUtcWhateverThePlayersZone) {
    // At +9 the player's local time is 13:00, past the start hour, but the championship day goes
    // by 04:00 UTC. That is one hour before its turn, so the last reset is the day before.
    Offset(TimeSpan::FromHours(9));
    GameDateTime::Initialize(Utc(2021, 6, 10, 4));
    EXPECT_EQ(GameDateTime::GetLastDayChampionshipResetTime(), Utc(2021, 6, 9, 5));
    EXPECT_EQ(GameDateTime::GetNextDayChampionshipResetTime(), Utc(2021, 6, 10, 5));
    EXPECT_EQ(GameDateTime::GetNextDayChampionshipResetTimer(), TimeSpan::FromHours(1));

    // The championship's own constant wins over the day start hour, which served as its hour in
    // the checks above.
    Constants({{"dayStartHour", "5"}, {"championship_refresh_time", "10"}});  // read on every call
    EXPECT_EQ(GameDateTime::GetNextDayChampionshipResetTime(), Utc(2021, 6, 10, 10));
    // An instant exactly on the hour already belongs to the new day. One second less goes back a
    // day, in the next check even across the year's end.
    EXPECT_EQ(GameDateTime::GetLastDayChampionshipResetTime(Utc(2021, 6, 10, 10)), Utc(2021, 6, 10, 10));
    EXPECT_EQ(GameDateTime::GetLastDayChampionshipResetTime(Utc(2021, 1, 1, 9, 59, 59)), Utc(2020, 12, 31, 10));
}

TEST_F(GameDateTimeTest, SeasonNumbersChangeAtTheirBoundaries) {
    // The date is day, month, year parted by dots, and spaces around it are tolerated. The start
    // hour comes from a constant of its own.
    Constants({{"season_null_day", " 01.03.2021 "}, {"season_start_time", "10"}, {"season_duration_weeks", "1"}});
    EXPECT_EQ(DataModelUtils::GetSeasonNullDayTime(), Utc(2021, 3, 1, 10));
    // Season 1 begins on the null day at 10:00, and the division by the season's length rounds
    // down on both sides of it. One second before is season 0, not 1; 21 February at 10:00 is
    // eight days before, so two seasons back, which gives -1. A year later 365 days hold 52 whole
    // weeks, hence 53.
    for (auto [date, season] : std::vector<std::pair<DateTime, int>>{{Utc(2021, 3, 1, 10), 1},
                                                                      {Utc(2021, 3, 8, 9, 59, 59), 1},
                                                                      {Utc(2021, 3, 8, 10), 2},
                                                                      {Utc(2021, 3, 1, 9, 59, 59), 0},
                                                                      {Utc(2021, 2, 28), 0},
                                                                      {Utc(2021, 2, 21, 10), -1},
                                                                      {Utc(2022, 3, 1, 10), 53}})
        EXPECT_EQ(DataModelUtils::GetSeasonNumber(date), season) << date.ToJsonText();

    // Day and month may also be written without a leading zero. With two-week seasons, seven days
    // are still in season 1 and 14 days start season 2.
    Constants({{"season_null_day", "1.3.2021"}, {"season_start_time", "10"}, {"season_duration_weeks", "2"}});
    EXPECT_EQ(DataModelUtils::GetSeasonNumber(Utc(2021, 3, 8, 10)), 1);
    EXPECT_EQ(DataModelUtils::GetSeasonNumber(Utc(2021, 3, 15, 10)), 2);
}

TEST_F(GameDateTimeTest, SeasonBoundsHoldNowAndAreLoggedInThePlayersZone) {
    Constants({{"season_null_day", "01.03.2021"}, {"season_start_time", "10"}, {"season_duration_weeks", "1"}});
    Offset(TimeSpan::FromHours(3));
    // Nearly eight days after the null day, so in the second season, which runs from 8 to 15
    // March.
    GameDateTime::Initialize(Utc(2021, 3, 9, 8));
    // Passing true keeps the call silent and passing false logs the bound. The returned instant is
    // UTC either way; only the logged text is shifted, 10:00 UTC showing as 13:00 at +3.
    EXPECT_EQ(GameDateTime::GetSeasonStartTime(true), Utc(2021, 3, 8, 10));
    EXPECT_EQ(GameDateTime::GetSeasonEndTime(true), Utc(2021, 3, 15, 10));
    EXPECT_FALSE(Logged("[GameDateTime] season"));
    GameDateTime::GetSeasonStartTime(false);
    GameDateTime::GetSeasonEndTime(false);
    EXPECT_TRUE(Logged("[GameDateTime] season start: 2021-03-08 13:00:00"));
    EXPECT_TRUE(Logged("[GameDateTime] season end: 2021-03-15 13:00:00"));
}

TEST_F(GameDateTimeTest, AMalformedNullDayIsLoggedNotFatal) {
    // In turn: the wrong order, no year, no digits, a day that February lacks, and nothing at all.
    // Each must give the minimum date and a log line that names the constant.
    for (const char* text : {"2021-03-01", "01.03", "aa.bb.cccc", "31.02.2021", ""}) {
        // Cleared for each text, or the line logged for the one before would satisfy the check.
        Console::Clear();
        Constants({{"season_null_day", text}, {"season_start_time", "10"}, {"season_duration_weeks", "1"}});
        EXPECT_EQ(DataModelUtils::GetSeasonNullDayTime(), DateTime::MinValue()) << text;
        EXPECT_TRUE(Logged("season_null_day")) << text;
    }
}

}  // namespace

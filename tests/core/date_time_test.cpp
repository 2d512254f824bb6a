/** @file date_time_test.cpp The saved forms of date-times and time-spans, and the device zone's part in them. */
#include <gtest/gtest.h>

#include <chrono>

#include "core/date_time.h"
#include "core/time_span.h"
#include "engine/device_clock.h"

namespace {

using namespace std::chrono;

// Holds the device clock at noon UTC on 15 June 2025, with a chosen zone offset, for as long as
// the object lives. This makes the date tests independent of the machine's own time and zone. The
// tests around it check that dates are saved as UTC text with whole seconds, that only this exact
// form is read back, and that values near the ends of a range stop there and do not wrap.
// Time-spans have a text form of their own and need no zone.
class PinnedZone {
public:
    explicit PinnedZone(seconds offset) { engine::DeviceClock::Pin(sys_days{2025y / 6 / 15} + 12h, offset); }
    ~PinnedZone() { engine::DeviceClock::Unpin(); }
};

TEST(DateTimeText, ReadsOnlyTheExactUtcForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    // 2024 is a leap year and 2023 is not, which decides the two 29 February rows. Hour 24, second
    // 60, month 13 and year 0 are out of range. The remaining bad rows break the form: a fraction,
    // no Z, a space for the T, a small z, a one-digit month and no text.
    for (const Case& c : {Case{"2024-02-29T23:59:59Z", true}, Case{"0001-01-01T00:00:00Z", true},
                          Case{"9999-12-31T23:59:59Z", true}, Case{"2023-02-29T00:00:00Z", false},
                          Case{"2024-13-01T00:00:00Z", false}, Case{"2024-01-01T24:00:00Z", false},
                          Case{"2024-01-01T00:00:60Z", false}, Case{"2024-01-01T00:00:00.5Z", false},
                          Case{"2024-01-01T00:00:00", false}, Case{"2024-01-01 00:00:00Z", false},
                          Case{"2024-01-01T00:00:00z", false}, Case{"0000-01-01T00:00:00Z", false},
                          Case{"2024-1-01T00:00:00Z", false}, Case{"", false}}) {
        const auto date = DateTime::FromJsonText(c.text);
        EXPECT_EQ(date.has_value(), c.valid) << c.text;
        if (date) {
            EXPECT_EQ(date->Kind, DateTimeKind::Utc);
            EXPECT_EQ(date->ToJsonText(), c.text);
        }
    }
}

TEST(DateTimeText, DropsFractionsOfASecond) {
    // A second has 10,000,000 ticks, so this is one tick short of the next second. The fraction
    // must be cut, since rounding would give 08.
    const DateTime date(DateTime::FromJsonText("2025-03-04T05:06:07Z")->Ticks + 9'999'999, DateTimeKind::Utc);
    EXPECT_EQ(date.ToJsonText(), "2025-03-04T05:06:07Z");
}

TEST(DateTimeText, LocalValuesAreWrittenInUtc) {
    // At three hours ahead of UTC, 01:30 on 1 January is 22:30 on 31 December of the year before.
    // A date of unspecified kind is converted as if it were local.
    const PinnedZone zone(3h);
    const DateTime local = *DateTime::FromParts(2025, 1, 1, 1, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToJsonText(), "2024-12-31T22:30:00Z");
    const DateTime unspecified = *DateTime::FromParts(2025, 1, 1, 1, 30, 0, DateTimeKind::Unspecified);
    EXPECT_EQ(unspecified.ToJsonText(), "2024-12-31T22:30:00Z");
    const DateTime utc = *DateTime::FromParts(2025, 1, 1, 1, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToJsonText(), "2025-01-01T01:30:00Z");
    EXPECT_EQ(DateTime::Now().ToJsonText(), "2025-06-15T12:00:00Z");
}

TEST(DateTimeText, UnsetStaysUnsetInEveryZone) {
    // The unset date is not shifted by the zone. At 14 hours ahead a shift would fall before year
    // 1, and at 8 hours behind it would turn the unset date into 08:00.
    for (const seconds offset : {seconds(-8h), seconds(0), seconds(14h)}) {
        const PinnedZone zone(offset);
        EXPECT_EQ(DateTime::MinValue().ToJsonText(), "0001-01-01T00:00:00Z") << offset.count();
    }
}

TEST(DateTimeText, KeepsInsideTheRangeNearItsEnds) {
    const PinnedZone zone(-5h);
    // Five hours behind UTC, 22:00 becomes 03:00 on the next day, in year 10000. The text stops at
    // the last second that can be written.
    const DateTime lateLocal = *DateTime::FromParts(9999, 12, 31, 22, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(lateLocal.ToJsonText(), "9999-12-31T23:59:59Z");
}

TEST(DateTimeClock, ClockInstantsStopAtTheClockTypesEnds) {
    const auto moment = sys_days{2025y / 3 / 1} + 7h;
    EXPECT_EQ(DateTime::FromTimePoint(moment).ToTimePoint(), moment);
    // The unset date and year 9999 lie outside a nanosecond clock: they must not wrap round.
    EXPECT_LT(DateTime::MinValue().ToTimePoint(), sys_days{1700y / 1 / 1});
    const DateTime late = *DateTime::FromParts(9999, 12, 31, 0, 0, 0, DateTimeKind::Utc);
    // A signed 64-bit count of nanoseconds from 1970 spans about 1677 to 2262. The limits 1700 and
    // 2200 therefore hold both for a value stopped at those ends and for a clock type with a wider
    // range.
    EXPECT_GT(late.ToTimePoint(), sys_days{2200y / 1 / 1});
}

TEST(TimeSpanText, ConstantFormBothWays) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // 93784 seconds are 86400 + 7200 + 180 + 4, that is 1 day, 2 hours, 3 minutes and 4 seconds.
    // The day part and the seven-digit fraction are written only when they are not zero.
    for (const Case& c : {Case{{0}, "00:00:00"}, Case{TimeSpan::FromHours(3), "03:00:00"},
                          Case{-TimeSpan::FromSeconds(5 * 3600 + 30 * 60), "-05:30:00"},
                          Case{TimeSpan::FromSeconds(93784), "1.02:03:04"},
                          Case{{TimeSpan::TicksPerSecond + 5'000'000}, "00:00:01.5000000"},
                          Case{{1}, "00:00:00.0000001"}}) {
        EXPECT_EQ(c.span.ToConstantText(), c.text);
        EXPECT_EQ(TimeSpan::FromConstantText(c.text), c.span) << c.text;
    }
    // Fewer than seven fraction digits are accepted and count from the left: .5 is 5,000,000
    // ticks, not 5.
    EXPECT_EQ(TimeSpan::FromConstantText("00:00:01.5"), TimeSpan{TimeSpan::TicksPerSecond + 5'000'000});
    // 24 hours must be written as a day, and a fraction needs one to seven digits.
    for (const char* bad : {"3:00:00", "24:00:00", "00:60:00", "00:00:60", "+03:00:00", "1.2.3", "", "03:00",
                            "03:00:00.", "03:00:00.12345678", "03:00:00Z", "-"}) {
        EXPECT_FALSE(TimeSpan::FromConstantText(bad)) << bad;
    }
}

}  // namespace

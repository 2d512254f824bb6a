/** @file series_season_test.cpp The end of the series season: the next day reset that falls on a Sunday. */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "career/series_utils.h"
#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

// GoogleTest finds PrintTo through the namespace of the argument's type, so it stands at global
// scope beside DateTime and not in the unnamed namespace below.
static void PrintTo(const DateTime& t, std::ostream* os) { *os << t.ToJsonText(); }

namespace {

// The result of FromParts is dereferenced unchecked, so the parts must form a real date.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, 0, DateTimeKind::Utc);
}

class SeriesSeason : public testing_support::EngineTest {
protected:
    SeriesSeason() {
        auto config = std::make_shared<Configurations>();
        // Days begin at 05:00 local time, which is why the ends below fall at hour 5 when the
        // offset is zero.
        config->Constants_dic["dayStartHour"] = "5";
        GlobalData::Configurations = config;
        GlobalData::UserProfile = std::make_shared<UserData>();
    }
    ~SeriesSeason() override {
        GameDateTime::Reset();
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
    }
};

TEST_F(SeriesSeason, EndsAtTheFirstDayResetOnASunday) {
    // 2021-06-13 is a Sunday.
    struct Case {
        const char* name;
        DateTime now;
        // Local time minus UTC. At -8 hours, 14:00 UTC on Saturday is 06:00 local, and the next
        // local 05:00 is 13:00 UTC on Sunday.
        TimeSpan offset;
        DateTime end;
    };
    const std::vector<Case> cases{
        {"midweek", Utc(2021, 6, 9, 12), {}, Utc(2021, 6, 13, 5)},
        {"saturday: the next reset is on the sunday", Utc(2021, 6, 12, 12), {}, Utc(2021, 6, 13, 5)},
        {"sunday before the reset", Utc(2021, 6, 13, 4), {}, Utc(2021, 6, 13, 5)},
        {"sunday after the reset: a week on", Utc(2021, 6, 13, 6), {}, Utc(2021, 6, 20, 5)},
        {"west by eight: the reset is at 13:00", Utc(2021, 6, 12, 14), TimeSpan::FromHours(-8), Utc(2021, 6, 13, 13)},
        {"across a month end", Utc(2021, 6, 28, 12), {}, Utc(2021, 7, 4, 5)},
    };
    for (const Case& c : cases) {
        // The clock is static, so each case clears what the one before left and sets the offset
        // before starting the clock again.
        GameDateTime::Reset();
        GlobalData::UserProfile->UserProfileData->UtcOffset = c.offset;
        GameDateTime::Initialize(c.now);
        EXPECT_EQ(SeriesUtils::GetCurrentSeasonEndTime(), c.end) << c.name;
    }
}

}  // namespace

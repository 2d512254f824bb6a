/** @file data_model_utils_seasons.cpp Season null day and season numbers. */
#include "profile/data_model_utils_seasons.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "config/configurations_extensions_constants.h"
#include "config/text_parse.h"
#include "core/console.h"

namespace DataModelUtils {
namespace {

// Turns the season constants into a start instant, a length in days and the number of the season a
// date falls in. `GetSeasonNumber` asks for the other two on every call, so changed constants take
// effect at once and a bad one is logged each time. The parsing helper accepts a part only if the
// whole of it is one integer.
bool ParsePart(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

DateTime GetSeasonNullDayTime() {
    const int hour = ConfigurationsExtensions::GetConstantInt("season_start_time");
    const std::string text = ConfigurationsExtensions::GetConstantConfiguration("season_null_day").value_or("");
    // The parts are views into `text`, which must stay alive and unchanged until they are parsed.
    std::string_view rest = ConfigText::Trim(text);
    std::vector<std::string_view> parts;
    for (auto dot = rest.find('.'); ; dot = rest.find('.')) {
        parts.push_back(rest.substr(0, dot));
        // The last part has no dot after it: `substr` has already taken the whole rest, so the
        // loop ends after storing it.
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    int day = 0, month = 0, year = 0;
    // Parts after the third are ignored. A blank inside, as in "1. 9.2030", fails, since
    // `from_chars` skips no white space.
    if (parts.size() >= 3 && ParsePart(parts[0], day) && ParsePart(parts[1], month) && ParsePart(parts[2], year))
        if (auto start = DateTime::FromParts(year, month, day, hour, 0, 0, DateTimeKind::Utc)) return *start;
    Console::Error("[DataModelUtils] the constant \"season_null_day\" is \"" + text + "\" with \"season_start_time\" " +
                   std::to_string(hour) + "; it must name a day as day.month.year and an hour of the day");
    return DateTime(0, DateTimeKind::Utc);
}

int GetSeasonLengthDays() {
    const int weeks = ConfigurationsExtensions::GetConstantInt("season_duration_weeks");
    // The result is always positive for a sensible number of weeks, and the fallback covers 0 and
    // below, so the season number can divide by it.
    if (weeks > 0) return 7 * weeks;
    Console::Error("[DataModelUtils] the constant \"season_duration_weeks\" is " + std::to_string(weeks) +
                   "; a season of one week is used");
    return 7;
}

int GetSeasonNumber(DateTime date) {
    const double days = static_cast<double>((date - GetSeasonNullDayTime()).Ticks) / TimeSpan::TicksPerDay;
    // With 28 days a season, day 27.9 gives 1 and day 28 gives 2. Rounding is down, not towards
    // zero, so that seasons before the start keep their full length: day -1 gives 0 and day -40
    // gives -1.
    return static_cast<int>(std::floor(days / GetSeasonLengthDays() + 1));
}

}  // namespace DataModelUtils

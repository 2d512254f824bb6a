/** @file lucky_chips_event_utils.cpp The day's boxes read from the profile, the event row and the clock. */
#include "campaign/events/lucky_chips_event_utils.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/resources_manager.h"
#include "core/utils/time_utils.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace LuckyChipsEventUtils {

namespace {
// Answers the questions about the day's lucky chips without keeping any state: each call reads the
// profile or event it is given, the configuration or the game clock. Box counting rests on one
// range check, which the counting, lookup and end-of-day functions share directly or through its
// limit. Picture and name both go through one resource lookup that yields null when the event, the
// configuration or the row is absent, and they then return an empty result.
const ResourceConfig* Row(const LuckyCarsConfig* event) {
    const auto& config = GlobalData::Configurations;
    if (!event || !config) return nullptr;
    const auto it = config->Resources_dic.find(event->car);
    return it != config->Resources_dic.end() ? it->second : nullptr;
}
}  // namespace

int MaxBoxes() { return ConfigurationsExtensions::GetConstantInt("event_lucky_chips_max_count"); }

// Numbers start at zero: with a maximum of 9, boxes 0 to 8 are valid and 9 is not.
bool IsBox(int number) { return number >= 0 && number < MaxBoxes(); }

int Opened(const DataModel::ProfileData& profile) {
    return static_cast<int>(std::count_if(profile.EventLuckyChipsProgress.begin(), profile.EventLuckyChipsProgress.end(), IsBox));
}

bool IsOpened(const DataModel::ProfileData& profile, int number) {
    const auto& list = profile.EventLuckyChipsProgress;
    return IsBox(number) && std::find(list.begin(), list.end(), number) != list.end();
}

bool IsDayFinished(int opened, const LuckyCarsConfig* event) {
    // The null test comes first because the last test reads the event's prizes. With a maximum of
    // 9 but only 6 prizes, the day ends at 6 opened boxes.
    return !event || opened >= MaxBoxes() || opened >= static_cast<int>(event->prizes.size());
}

std::shared_ptr<engine::Sprite> CarImage(const LuckyCarsConfig* event) {
    const ResourceConfig* row = Row(event);
    return row ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {row->image}) : nullptr;
}

std::string CarName(const LuckyCarsConfig* event) {
    const ResourceConfig* row = Row(event);
    return row ? LocalizationManager::Get(row->id) : std::string();
}

std::string TimerText() {
    return Utils::TimeUtils::ToTimerString(GameDateTime::GetNextDayResetTimer(), Utils::TimerFormat::HMS);
}

float DayProgress() {
    // The cast to double keeps fractions of a second in the division. With 6 hours left, 21600
    // seconds give (86400 - 21600) / 86400 = 0.75.
    const double seconds = static_cast<double>(GameDateTime::GetNextDayResetTimer().Ticks) / TimeSpan::TicksPerSecond;
    return static_cast<float>((86400.0 - seconds) / 86400.0);
}

float InverseLerp(float a, float b, float v) {
    // Equal bounds return early, since the division below would have a zero divisor.
    if (a == b) return 0;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace LuckyChipsEventUtils

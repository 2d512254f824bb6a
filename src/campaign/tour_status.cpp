/** @file tour_status.cpp The tour's status rules. */
#include "campaign/tour_status.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "config/career_records.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "race/generation/race_reward_generators.h"

namespace TourStatusUtils {

// Turns the saved pair of last chapter and last mission into statuses, counts and bar fills, and
// works out a mission's prizes. The functions keep no state, so the screens can call them in any
// order. The status and fill rules pass saved progress through Sane first, which makes a fresh or
// negative value mean that nothing is won yet.
int Sane(int progress) { return std::max(0, progress); }

// With lastChapter 2, chapters 1 and 2 are Completed, 3 is Opened and 4 is Locked.
ChapterItemStatusEnum ChapterStatus(int chapter, int lastChapter) {
    const int last = Sane(lastChapter);
    if (chapter <= last) return ChapterItemStatusEnum::Completed;
    if (chapter == last + 1) return ChapterItemStatusEnum::Opened;
    return ChapterItemStatusEnum::Locked;
}

// TourMissionItem::UpdateStatus makes the same comparisons with its animations added, so a change
// to the rule belongs in both.
TourMissionItemStatusEnum MissionStatus(int chapter, int number, int lastChapter, int lastMission) {
    if (chapter <= Sane(lastChapter)) return TourMissionItemStatusEnum::Completed;
    const int won = Sane(lastMission);
    if (number <= won) return TourMissionItemStatusEnum::Completed;
    if (number == won + 1) return TourMissionItemStatusEnum::Opened;
    return TourMissionItemStatusEnum::Locked;
}

int MissionCount(const std::vector<TourConfig>& tour, int chapter) {
    return static_cast<int>(std::count_if(tour.begin(), tour.end(), [chapter](const TourConfig& row) { return row.chapter == chapter; }));
}

std::optional<DataModel::Constants::ResourceItem> FirstTimePrize(const TourConfig& mission) {
    std::vector<DataModel::Constants::ResourceItem> parsed;
    ConfigurationsUtils::ParseResource(mission.rewardFirstTime, &parsed);
    if (parsed.empty()) return std::nullopt;
    // Further entries in the text are ignored.
    return parsed.front();
}

int MemberCount(const TourConfig& mission) {
    int members = 1;
    for (const std::string* cog : {&mission.rival1cog, &mission.rival2cog, &mission.rival3cog}) {
        if (cog->empty()) continue;
        int value = 0;
        const auto [end, error] = std::from_chars(cog->data(), cog->data() + cog->size(), value);
        // The whole text must be read as an int: "7x", a leading space or a number out of range
        // leaves the slot empty. Cogs "12", "" and "7x" give 2 members.
        if (error != std::errc() || end != cog->data() + cog->size()) {
            Console::Warning("[TourRaceDetailController] mission " + std::to_string(mission.chapter) + "-" +
                             std::to_string(mission.number) + ": rival cog \"" + *cog + "\" is no whole number; the slot counts as empty");
            continue;
        }
        ++members;
    }
    return members;
}

int PlaceSilver(int silver, int place, int members) {
    // The factor is rounded to hundredths so that the rest is whole-number arithmetic and a tie
    // can be found exactly.
    const long long hundredths = std::lround(RaceRewardGenerators::TourPlaceFactor(place, members) * 100.0f) * silver;
    long long whole = hundredths / 100;
    const long long rest = hundredths % 100;
    // With a factor of 0.5, silver 125 gives 6250 hundredths: 62 and a rest of 50, and 62 is even,
    // so it stays. Silver 127 gives 63 and a rest of 50, which goes up to 64.
    if (rest > 50 || (rest == 50 && whole % 2 != 0)) ++whole;
    return static_cast<int>(whole);
}

float ChapterFill(int chapter, int lastChapter, int lastMission, int missionCount) {
    if (Sane(lastChapter) >= chapter) return 1;
    // This keeps a chapter without missions from dividing by zero.
    if (missionCount <= 0) return 0;
    // Three wins out of 12 give 0.25; the clamp holds the bar at 1 if the saved mission number
    // exceeds the count.
    return std::clamp(static_cast<float>(Sane(lastMission)) / static_cast<float>(missionCount), 0.0f, 1.0f);
}

}  // namespace TourStatusUtils

/** @file sponsored_missions.cpp Sponsored missions: keeping one per race type, drawing a new one, timing and paying it. */
#include "career/sponsored_missions.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "config/configurations.h"
#include "config/text_parse.h"
#include "core/event_manager.h"
#include "engine/random.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace SponsoredMissions {

namespace {

using DataModel::MissionSponsoredData;

// Null until the configurations are loaded, so callers must check. Rows found through it are
// pointers into the global configuration and last only as long as that table does.
const std::vector<MissionSponsoredConfig>* Table() {
    const auto& config = GlobalData::Configurations;
    return config ? &config->MissionsSponsored : nullptr;
}

void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

}  // namespace

// Null without a table or a match; of rows sharing an id, the first wins.
const MissionSponsoredConfig* FindRow(std::string_view id) {
    if (const auto* table = Table())
        for (const auto& row : *table)
            if (row.id == id) return &row;
    return nullptr;
}

// The option indexes three parallel lists, so it must lie inside each of them. With three
// durations and targets but two prizes, option 2 has no paying row.
const MissionSponsoredConfig* PayingRow(const MissionSponsoredData& mission) {
    const auto* row = FindRow(mission.id.value_or(""));
    if (!row || mission.option < 0) return nullptr;
    const auto option = static_cast<std::size_t>(mission.option);
    if (option >= row->duration.size() || option >= row->counterMax.size() || option >= row->prize.size()) return nullptr;
    return row;
}

// The pointer leads into the profile's own list, so adding or erasing a mission invalidates it. An
// empty type is refused because it would match a mission that has no race type.
MissionSponsoredData* FindMission(DataModel::ProfileData& profile, std::string_view raceType) {
    if (raceType.empty()) return nullptr;
    for (auto& mission : profile.MissionsSponsored)
        if (mission.raceType.value_or("") == raceType) return &mission;
    return nullptr;
}

// "coins:250" gives the id "coins" and the amount 250. A text without a colon, with nothing before
// it or with an unreadable amount gives none.
std::optional<DataModel::Constants::ResourceItem> PrizeOf(const MissionSponsoredConfig& row, int option) {
    if (option < 0 || static_cast<std::size_t>(option) >= row.prize.size()) return std::nullopt;
    const std::string& text = row.prize[static_cast<std::size_t>(option)];
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const auto amount = ConfigText::ParseInt(std::string_view(text).substr(colon + 1));
    if (!amount) return std::nullopt;
    return DataModel::Constants::ResourceItem(text.substr(0, colon), *amount);
}

// The start is brought to UTC because the update passes a UTC now. A 600 second mission has 360
// seconds left after 240, and -60 after 660.
TimeSpan TimeLeft(const MissionSponsoredData& mission, DateTime now) {
    const DateTime end = mission.Started.ToUniversalTime() + TimeSpan::FromSeconds(mission.duration);
    return end - now;
}

// Over at 0 left, as the buttons' timers see it, so a timer's refresh always replaces the mission.
bool IsExpired(const MissionSponsoredData& mission, DateTime now) { return TimeLeft(mission, now).Ticks <= 0; }

std::string TimerText(TimeSpan left) {
    // Parts of a second are cut off, so 59.9 seconds left shows as 00:00:59.
    std::int64_t seconds = left.Ticks / TimeSpan::TicksPerSecond;
    if (seconds < 0) seconds = -seconds;
    // Whole days are dropped: 90000 seconds, or 25 hours, shows as 01:00:00.
    const auto hours = (seconds / 3600) % 24;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

float TimerProgress(TimeSpan left, int duration) {
    // Avoids a division by zero; a claimed mission has duration 0 and so shows a full bar.
    if (duration <= 0) return 1.0f;
    const double secondsLeft = static_cast<double>(left.Ticks) / TimeSpan::TicksPerSecond;
    // With 150 of 600 seconds left the result is 0.75. The clamp holds it at 1 after the end, and
    // at 0 if now lies before the start.
    return std::clamp(static_cast<float>(1.0 - secondsLeft / duration), 0.0f, 1.0f);
}

void UpdateMissionsSponsoredData(DataModel::ProfileData& profile) {
    const DateTime now = GameDateTime::UtcNow();
    for (const char* raceType : kRaceTypes) {
        // Looked up afresh for each type, since generating a mission erases from and appends to
        // the list.
        const MissionSponsoredData* mission = FindMission(profile, raceType);
        if (!mission) {
            GenerateNewMissionSponsored(profile, raceType, "");
            continue;
        }
        // A running mission is left alone even at its target. An expired one that reached its
        // target and can pay is also kept, so its prize can still be claimed.
        if (!IsExpired(*mission, now)) continue;
        // A mission that can never pay would otherwise be kept for good once at its target.
        if (mission->maxProgress > mission->progress || !PayingRow(*mission))
            GenerateNewMissionSponsored(profile, raceType, mission->id.value_or(""));
    }
}

void GenerateNewMissionSponsored(DataModel::ProfileData& profile, std::string_view raceType, std::string_view oldId) {
    auto& list = profile.MissionsSponsored;
    const auto old = std::find_if(list.begin(), list.end(),
                                  [&](const MissionSponsoredData& m) { return m.raceType.value_or("") == raceType; });
    // This destroys the old mission, so oldId must not view its string. The update passes a view
    // of a copy that lives until the call returns.
    if (old != list.end()) list.erase(old);
    const auto* table = Table();
    // The type now has no mission, so the next update finds it missing and tries again.
    if (!table || table->empty()) return;
    std::vector<const MissionSponsoredConfig*> candidates;
    const MissionSponsoredConfig* previous = nullptr;
    for (const auto& row : *table) {
        if (row.raceType != raceType) continue;
        if (row.id == oldId) previous = &row;
        else candidates.push_back(&row);
    }
    if (candidates.empty() && previous) candidates.push_back(previous);
    // The removal above already changed the profile, so it is saved even though nothing replaces
    // the mission.
    if (candidates.empty()) {
        Save();
        return;
    }
    // The draw relies on Range excluding its upper bound; the size itself would index past the
    // end.
    const auto& row = *candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // The shortest list sets the choice, matching the bounds in PayingRow: lists of 3, 3 and 2
    // entries allow options 0 and 1.
    const int options = static_cast<int>(std::min({row.duration.size(), row.counterMax.size(), row.prize.size()}));
    if (options == 0) {
        Save();
        return;
    }
    const int option = engine::Random::Range(0, options);
    MissionSponsoredData mission;
    mission.id = row.id;
    mission.option = option;
    mission.raceType = row.raceType;
    mission.action = row.action;
    mission.progress = 0;
    mission.maxProgress = static_cast<float>(row.counterMax[static_cast<std::size_t>(option)]);
    mission.Started = GameDateTime::UtcNow();
    mission.duration = row.duration[static_cast<std::size_t>(option)];
    list.push_back(std::move(mission));
    Save();
}

void RegenerateAll(DataModel::ProfileData& profile) {
    // With the list empty, each type is drawn without an old id, so a former mission's row may
    // come up again.
    profile.MissionsSponsored.clear();
    UpdateMissionsSponsoredData(profile);
}

// Each check that can refuse comes before the credit, so a claim returning none leaves the profile
// unchanged.
std::optional<DataModel::Constants::ResourceItem> Claim(UserData& user, std::string_view raceType) {
    if (!user.UserProfileData) return std::nullopt;
    MissionSponsoredData* mission = FindMission(*user.UserProfileData, raceType);
    if (!mission) return std::nullopt;
    const auto* row = PayingRow(*mission);
    if (!row) return std::nullopt;
    const auto prize = PrizeOf(*row, mission->option);
    if (!prize) return std::nullopt;
    UserProfileExtensions::AddResource(user, prize->Id, prize->Amount, "sponsoredTask", "na");
    // Duration 0 makes the mission expired and progress 0 puts it below a positive target, so the
    // next update replaces it. Until then it stays in the list.
    mission->progress = 0;
    mission->duration = 0;
    Save();
    return prize;
}

}  // namespace SponsoredMissions

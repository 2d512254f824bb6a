/** @file user_profile_extensions_progress.cpp Achievements, quests, missions, code dates, unlocks, tournaments and crate slots. */
#include "profile/user_profile_extensions_progress.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "profile/game_date_time.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace UserProfileExtensions {

namespace {

// Moves achievements, crate quests, sponsored missions, race unlocks and tournaments forward
// inside the stored profile record. An update looks up its item, often with the configuration's
// tables to judge by, alters it in place and then dispatches SAVE_GAME, so the disk is never
// touched here. Achievements and quests announce their own event before the save request. A single
// table of origin rules ties a race origin to its mission word and to the constants that unlock
// it, so missions and unlocks share it.
void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

const Configurations* Config() { return GlobalData::Configurations.get(); }

bool IsAchievementConfigured(std::string_view id) {
    const auto* c = Config();
    if (!c) return false;
    return std::any_of(c->Achievements.begin(), c->Achievements.end(), [&](const auto& a) { return a.id == id; });
}

// The item of the id, created when the configuration knows it; `created` says whether it was.
DataModel::AchievementItem* FindOrCreate(DataModel::ProfileData& profile, std::string_view id, bool& created) {
    created = false;
    for (auto& item : profile.Achievements)
        if (item.Id == id) return &item;
    if (!IsAchievementConfigured(id)) return nullptr;
    DataModel::AchievementItem item;
    item.Id = std::string(id);
    profile.Achievements.push_back(item);
    created = true;
    return &profile.Achievements.back();
}

// Null when the configuration is not loaded or has no row for the id; a stored quest may outlive
// its row, so callers must check.
const QuestsConfig* QuestRow(int id) {
    const auto* c = Config();
    if (!c) return nullptr;
    for (const auto& q : c->Quests)
        if (q.id == id) return &q;
    return nullptr;
}

// The word is compared with a mission's raceType; the other two are names of constants, not
// values.
struct OriginRule {
    const char* word;
    const char* level;
    const char* rating;
};

// An origin with no case of its own falls back to the plain race limits but gets an empty word, so
// it does not share the missions of CrowdRaces.
OriginRule RuleOf(RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::Tournament: return {"", "tournament_unlockLevel", "race_unlockCups"};
        case RaceOrigin::TimeTrials: return {"timestrial", "timestrial_unlockLevel", "timestrial_unlockCups"};
        case RaceOrigin::CrowdRaces: return {"race", "race_unlockLevel", "race_unlockCups"};
        case RaceOrigin::GhostRaces: return {"ghostrun", "ghostrun_unlockLevel", "ghostrun_unlockCups"};
        case RaceOrigin::DragRacers: return {"drag", "drag_unlockLevel", "drag_unlockCups"};
        case RaceOrigin::DriftTrains: return {"", "drift_unlockLevel", "race_unlockCups"};
        case RaceOrigin::BrakeRaces: return {"", "startstop_unlockLevel", "race_unlockCups"};
        case RaceOrigin::Donuts:
        case RaceOrigin::Eight: return {"", "donut_unlockLevel", "race_unlockCups"};
        case RaceOrigin::DragNRace: return {"dragnrace", "dragnrace_unlockLevel", "dragnrace_unlockCups"};
        default: return {"", "race_unlockLevel", "race_unlockCups"};
    }
}

}  // namespace

void UpdateAchievementsFinalProgress(DataModel::ProfileData& profile, std::string_view id, float progress) {
    bool created = false;
    auto* item = FindOrCreate(profile, id, created);
    if (!item) return;
    // Compared before the assignment below, which would hide the difference. A newly created item
    // counts as changed even when the given progress equals its initial one, because the list
    // itself has grown.
    const bool changed = created || item->Progress != progress;
    item->Progress = progress;
    if (!changed) return;
    EventManager::DispatchEvent("ACHIEVEMENT_UPDATED");
    Save();
}

void UpdateAchievementsDeltaProgress(DataModel::ProfileData& profile, std::string_view id, float delta) {
    if (delta <= 0) return;
    bool created = false;
    auto* item = FindOrCreate(profile, id, created);
    if (!item) return;
    item->Progress += delta;
    EventManager::DispatchEvent("ACHIEVEMENT_UPDATED");
    Save();
}

// Worked example: ids 1 to 3, a maximum of 3, one quest held, next index 3 and countToAdd 2. The
// target is min(3, 1 + 2) = 3, so quest 3 goes to the front, the index wraps to 1, quest 1 goes
// before it, and the next index ends at 2.
void ValidateQuests(UserData& profile, int countToAdd) {
    const auto* c = Config();
    auto* data = profile.UserProfileData.get();
    if (!data) return;
    if (!c || c->Quests.empty()) {
        Console::Error("[UserProfileExtensions] no crate quests: the Quests table is empty");
        return;
    }
    const int max = ConfigurationsExtensions::GetConstantInt("quest_counter_max");
    // The cycle counts up by one from the first row's id to the last row's, so it relies on the
    // table being in ascending id order without gaps.
    const int first = c->Quests.front().id;
    const int last = c->Quests.back().id;
    auto& state = data->CrateQuest;
    // Lifts an index that lies below the table, such as one never set, to the first id.
    state.QuestNextIndex = std::max(first, state.QuestNextIndex);
    const int target = std::min(max, static_cast<int>(state.Quests.size()) + countToAdd);
    bool added = false;
    // When the list already holds the target or more, nothing is added and nothing is removed.
    while (static_cast<int>(state.Quests.size()) < target) {
        DataModel::CrateQuestData quest;
        quest.Id = state.QuestNextIndex;
        state.Quests.insert(state.Quests.begin(), quest);
        state.QuestNextIndex = state.QuestNextIndex + 1 > last ? first : state.QuestNextIndex + 1;
        added = true;
    }
    if (added) Save();
}

void UpdateQuestDeltaProgress(DataModel::ProfileData& profile, std::string_view action,
                              const std::vector<std::string>& subject, float delta) {
    // The words "a" and "b" give "a:b", so their order matters; an empty list gives an empty key,
    // which matches rows with an empty subject.
    std::string key;
    for (std::size_t i = 0; i < subject.size(); ++i) key += (i ? ":" : "") + subject[i];
    bool moved = false;
    for (auto& quest : profile.CrateQuest.Quests) {
        const auto* row = QuestRow(quest.Id);
        if (!row || row->action != action || row->subject != key) continue;
        quest.Progress += delta;
        moved = true;
    }
    // However many quests moved, listeners get one event and one save is requested.
    if (!moved) return;
    EventManager::DispatchEvent("QUESTS_UPDATED");
    Save();
}

std::string_view MissionRaceType(RaceOrigin origin) { return RuleOf(origin).word; }

DataModel::MissionSponsoredData* GetMissionSponsoredData(DataModel::ProfileData& profile, RaceOrigin origin) {
    const std::string_view word = MissionRaceType(origin);
    for (auto& mission : profile.MissionsSponsored)
        if (mission.raceType.value_or("") == word) return &mission;
    return nullptr;
}

void UpdateMissionSponsoredDeltaProgress(DataModel::ProfileData& profile, RaceOrigin origin, bool raceWon,
                                         std::string_view action, float delta) {
    auto* mission = GetMissionSponsoredData(profile, origin);
    if (!mission || mission->action.value_or("") != action) return;
    if (action == "finish" || action == "drift" || action == "nitro") {
        mission->progress += delta;
    } else if (action == "no_collision") {
        // Here delta is a collision count rather than an amount to add: 0 earns one step, 2 earns
        // none.
        if (static_cast<int>(delta) == 0) mission->progress += 1;
    } else if (action == "win") {
        if (raceWon) mission->progress += 1;
    } else if (action == "win_in_a_row") {
        // A lost race throws the whole streak away: 4 becomes 5 after a win and 0 after a loss.
        mission->progress = raceWon ? mission->progress + 1 : 0;
    }
    Save();
}

std::optional<DateTime> ParseCodeDate(std::string_view text) {
    text = ConfigText::Trim(text);
    if (text.empty()) return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
    // Tried before the split at dashes, because this form contains dashes too. The remainder of a
    // day's ticks is then cut off, so 15:30 becomes 00:00 of the same day.
    if (auto json = DateTime::FromJsonText(text)) {
        const DateTime t = *json;
        return DateTime(t.Ticks - t.Ticks % TimeSpan::TicksPerDay, DateTimeKind::Utc);
    }
    std::vector<int> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dash = text.find('-', start);
        // The last part has no dash after it, so npos is passed as the length and takes the rest
        // of the text.
        const auto value = ConfigText::ParseInt(text.substr(start, dash == std::string_view::npos ? dash : dash - start));
        if (!value) return std::nullopt;
        parts.push_back(*value);
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    if (parts.size() != 3) return std::nullopt;
    // The text runs day first while the call takes the year first: "5-3-2024" is stored as 5, 3,
    // 2024 and passed as 2024, 3, 5.
    return DateTime::FromParts(parts[2], parts[1], parts[0], 0, 0, 0, DateTimeKind::Utc);
}

int GetRaceUnlockLevel(UserData&, RaceOrigin origin) {
    return ConfigurationsExtensions::GetConstantInt(RuleOf(origin).level);
}

int GetRaceUnlockRating(UserData&, RaceOrigin origin) {
    const char* key = RuleOf(origin).rating;
    // A missing constant means no rating is required, so the origin opens for everyone.
    return ConfigurationsExtensions::HasConstant(key) ? ConfigurationsExtensions::GetConstantInt(key) : 0;
}

// Compares only the league rating; the unlock level is left to the caller. The list of reached
// origins is consulted first, so a player who got in at 500 points keeps access after falling to
// 450.
bool IsRaceUnlocked(UserData& profile, RaceOrigin origin) {
    auto* data = profile.UserProfileData.get();
    if (!data) return false;
    const std::string name = ConvertUtils::ConvertToString(origin);
    auto& known = data->UnlockedRaceOrigins;
    if (std::find(known.begin(), known.end(), name) != known.end()) return true;
    const int rating = data->GetResource(DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS);
    if (rating < GetRaceUnlockRating(profile, origin)) return false;
    known.push_back(name);
    Save();
    return true;
}

// Offset 0 finds or stores a record, a negative offset finds one or returns a blank that is not
// stored, and a positive offset returns a blank even if a record exists. Changes to a blank are
// therefore lost unless the caller keeps it.
std::shared_ptr<DataModel::TournamentData> GetCurrentTournamentData(DataModel::ProfileData& profile,
                                                                    const std::string& tournamentId, int dayOffset) {
    const std::string id = tournamentId.empty() ? profile.CurrentTournamentID : tournamentId;
    auto& list = profile.SeriesTournaments;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.TournamentID == id; });
    // The stored record is lent, not owned: it lives in the profile.
    if (found != list.end() && dayOffset <= 0) return {std::shared_ptr<void>(), &*found};
    DataModel::TournamentData fresh;
    fresh.TournamentID = id;
    if (dayOffset == 0) {
        list.push_back(fresh);
        Save();
        // The empty owner means this pointer frees nothing and keeps nothing alive; it must not be
        // used after the record leaves or moves within the profile.
        return {std::shared_ptr<void>(), &list.back()};
    }
    return std::make_shared<DataModel::TournamentData>(fresh);
}

// Keeps to one opening slot at a time; a profile without slots passes.
bool CheckCanStartOpeningCrateSlot(const DataModel::ProfileData& profile) {
    return std::none_of(profile.CrateSlots.begin(), profile.CrateSlots.end(), [](const auto& s) { return s.IsProcess; });
}

DataModel::CrateSlotData* GetCrateSlotInOpeningProcess(DataModel::ProfileData& profile) {
    for (auto& slot : profile.CrateSlots)
        if (slot.IsProcess) return &slot;
    return nullptr;
}

}  // namespace UserProfileExtensions

/** @file race_generators_auto.cpp The race button's choice of street kind and difficulty. */
#include <algorithm>
#include <set>
#include <string>

#include "core/console.h"
#include "core/event_manager.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "race/generation/race_generators.h"
#include "state/global_data.h"

namespace RaceGenerators {

namespace {

constexpr int kOriginCount = static_cast<int>(TypesRaceOrigins.size());
constexpr int kLastComplexity = static_cast<int>(Complexities.size()) - 1;

/// The value of a settings text; none for an empty one, and none for one that names no value,
/// which is logged the first time it is met so a damaged save does not flood the log.
template <typename T, std::size_t N>
std::optional<T> SettingsValue(const std::optional<std::string>& text, std::string_view field,
                               const std::array<std::pair<T, std::string_view>, N>& names) {
    if (!text || text->empty()) return std::nullopt;
    for (const auto& [value, name] : names)
        if (name == *text) return value;
    static std::set<std::string> reported;
    if (reported.insert(std::string(field) + '\n' + *text).second)
        Console::Warning("[RaceGenerators] " + std::string(field) + " '" + *text +
                         "' names no value; the race button chooses as if it were unset");
    return std::nullopt;
}

std::optional<RaceOrigin> FixedOrigin(const DataModel::ProfileData& profile) {
    auto origin = SettingsValue(profile.SettingsRaceOrigin, "SettingsRaceOrigin", kRaceOriginNames);
    if (origin == RaceOrigin::auto_) return std::nullopt;
    return origin;
}

std::optional<ComplexityType> FixedComplexity(const DataModel::ProfileData& profile) {
    auto complexity = SettingsValue(profile.SettingsComplexity, "SettingsComplexity", kComplexityTypeNames);
    if (complexity == ComplexityType::AUTO) return std::nullopt;
    return complexity;
}

/// The round robin's next index; a stored index outside the table starts it over.
int NextOriginIndex(int last) {
    const int next = last + 1;
    return next < 0 || next >= kOriginCount ? 0 : next;
}

/// Steps 2 to 5 of the difficulty rule: the index into `Complexities` before it is stored.
int AutoComplexityIndex(const DataModel::ProfileData& profile, bool fixedKind, int startCounter, bool cycleBegun) {
    int k = std::max(0, profile.SettingsAutoLastComplexityIndex);
    if (!fixedKind && profile.TutorialProgress == TutorialStage::COMPLETED) {
        if (startCounter < 2) k = 0;
        else if (cycleBegun) k += 1;
    }
    return std::min(k, kLastComplexity);
}

}  // namespace

RaceOrigin GetSettingsRaceOrigin() {
    DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return TypesRaceOrigins.front();
    if (const auto fixed = FixedOrigin(*profile)) return *fixed;
    const int index = NextOriginIndex(profile->SettingsAutoLastRaceOriginIndex);
    profile->SettingsAutoLastRaceOriginIndex = index;
    EventManager::DispatchEvent("SAVE_GAME");
    return TypesRaceOrigins[static_cast<std::size_t>(index)];
}

ComplexityType GetSettingsRaceComplexity() {
    DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return Complexities.front();
    if (const auto fixed = FixedComplexity(*profile)) return *fixed;
    const bool fixedKind = FixedOrigin(*profile).has_value();
    const int c = AutoComplexityIndex(*profile, fixedKind, profile->SettingsRaceButtonStartCounter,
                                      profile->SettingsAutoLastRaceOriginIndex == 0);
    profile->SettingsAutoLastComplexityIndex = fixedKind ? c + 1 : c;
    EventManager::DispatchEvent("SAVE_GAME");
    return Complexities[static_cast<std::size_t>(c)];
}

ComplexityType GetNextComplexity() {
    const DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return Complexities.front();
    if (const auto fixed = FixedComplexity(*profile)) return *fixed;
    const bool fixedKind = FixedOrigin(*profile).has_value();
    // Asked before the launcher counts the start it previews, so that start's count is one more.
    const int c = AutoComplexityIndex(*profile, fixedKind, profile->SettingsRaceButtonStartCounter + 1,
                                      NextOriginIndex(profile->SettingsAutoLastRaceOriginIndex) == 0);
    return Complexities[static_cast<std::size_t>(c)];
}

}  // namespace RaceGenerators

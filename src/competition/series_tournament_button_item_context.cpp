/** @file series_tournament_button_item_context.cpp A tournament button's rules, prizes, lock and day timer. */
#include "competition/series_tournament_button_item_context.h"

#include <algorithm>

#include "competition/tournaments/tournament_utils.h"
#include "config/car_records.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/utils/time_utils.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

/// A class by its localised name, or its id when no row names it.
std::string ClassName(const std::string& id) {
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->CarClasses)
            if (row.id == id) return LocalizationManager::Get(row.name);
    return id;
}

}  // namespace

// Copies the configuration row, so the button does not depend on the table it came from.
// UpdateContext then fills every bound property once; after that the dialog's timer calls
// UpdateContextTimer to refresh the lock text alone.
SeriesTournamentButtonItemContext::SeriesTournamentButtonItemContext(RaceOrigin origin, const TournamentConfig& config,
                                                                     int days)
    : type(origin), deltaDays(days), config_(config) {
    UpdateContext();
}

void SeriesTournamentButtonItemContext::TakeData() {
    // A later day's record is fresh and owned; keep it rather than make a new one each time.
    if (data && deltaDays > 0) return;
    // With no profile loaded, data keeps its earlier value, which may be null; the readers below
    // check for that.
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        data = UserProfileExtensions::GetCurrentTournamentData(*user->UserProfileData, std::to_string(config_.id), deltaDays);
}

void SeriesTournamentButtonItemContext::UpdateContext() {
    TakeData();
    const auto& user = GlobalData::UserProfile;
    const auto* level = user ? ConfigurationsExtensions::GetLevelCurrent(*user) : nullptr;
    // No level row counts as level 0, so a tournament asking for level 1 or more stays locked.
    playerLevel = level ? level->index : 0;
    IsUnlocked = playerLevel >= config_.userLevel;
    UnlockPoints = std::to_string(config_.userLevel) + " " + LocalizationManager::Get("level_exp");
    IsStarted = data && data->IsStarted;
    // Must follow the level check and the level text above: for another day's tournament the timer
    // replaces both, locking the button and showing its start or end instead. A player below the
    // level keeps the level text, and a started record keeps its button unlocked.
    if (!IsStarted.Get() && deltaDays != 0 && IsUnlocked.Get()) UpdateContextTimer();
    const int stages = TournamentUtils::Stages(config_);
    // Both sides are made float to avoid integer division: 2 of 4 stages gives 0.5. No stages or
    // no record gives 0, and progress past the last stage stops at 1.
    Progress = stages > 0 && data ? std::clamp(static_cast<float>(data->Progress) / static_cast<float>(stages), 0.0f, 1.0f) : 0.0f;
    Title = LocalizationManager::Get(config_.raceType);
    // A limit below 1 means no limit and shows nothing; a cogMin of 300 reads "300 <" and a cogMax
    // of 500 reads "< 500".
    CogMin = config_.cogMin >= 1 ? std::to_string(config_.cogMin) + " <" : std::string();
    CogMax = config_.cogMax >= 1 ? "< " + std::to_string(config_.cogMax) : std::string();
    const auto holds = [](const std::vector<std::string>& list, const char* value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    IsCoupe = holds(config_.carClass, "class1");
    IsSedan = holds(config_.carClass, "class2");
    IsCrossover = holds(config_.carClass, "class3");
    IsSuv = holds(config_.carClass, "class4");
    IsAll = config_.carClass.empty();
    CarRarity = TournamentUtils::RarityList(config_.carRarity);
    // Shows the last stage's prize: with 5 stages it is the entry at index 4. The test for zero
    // stages keeps the index from becoming -1, which the cast would turn into a huge number.
    PrizeSilver = stages > 0 ? std::to_string(config_.prizeSilver[static_cast<std::size_t>(stages - 1)]) : "0";
    PrizeCards = stages > 0 ? std::to_string(config_.prizeCardsAmount[static_cast<std::size_t>(stages - 1)]) : "0";
    // Parts are unrestricted only when both lists are empty; either list alone is enough to clear
    // this flag.
    PartsAll = config_.partRarity.empty() && config_.partBrands.empty();
    ShowPartsBrands = !config_.partBrands.empty();
    ShowPartsRarity = !config_.partRarity.empty();
    PartRarity = TournamentUtils::RarityList(config_.partRarity);
    BrandRocket = holds(config_.partBrands, "ROCKET");
    BrandZarraz = holds(config_.partBrands, "ZARRAZ");
    BrandTampa = holds(config_.partBrands, "TAMPA");
    NoCurrent = deltaDays != 0;
    Name = LocalizationManager::Get(config_.name);
    std::string classes;
    // The separator is added only once there is text, so two classes read "A, B"; an empty list
    // falls back to the text for any class.
    for (const auto& id : config_.carClass) classes += (classes.empty() ? "" : ", ") + ClassName(id);
    Classes = classes.empty() ? LocalizationManager::Get("championship_any_class") : classes;
}

void SeriesTournamentButtonItemContext::UpdateContextTimer() {
    TakeData();
    // Tests playerLevel rather than IsUnlocked, because the next line clears IsUnlocked: testing
    // the property would stop the countdown after its first update.
    if ((data && data->IsStarted) || deltaDays == 0 || playerLevel < config_.userLevel) return;
    IsUnlocked = false;
    if (deltaDays < 0) {
        UnlockPoints = LocalizationManager::Get("tournament_over");
        return;
    }
    const Utils::TimeUtils::TimeUnitNames units{
        LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
        LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
    // The next reset starts day 1, and each further day adds 24 hours. With 5 hours to the reset,
    // day 1 shows 5 hours and day 3 shows 5 + 48 = 53 hours.
    const TimeSpan left = GameDateTime::GetNextDayResetTimer() + TimeSpan::FromHours(24LL * (deltaDays - 1));
    UnlockPoints = LocalizationManager::Get("tournament_will_start") + ": " + Utils::TimeUtils::ToLowString(left, units);
}

void SeriesTournamentButtonItemContext::OnClick() {
    if (OnSelect) OnSelect(*this);
}

/** @file race_challenge_button_item_context.cpp Reading a challenge's kind and target, and its button state. */
#include "career/race_challenge_button_item_context.h"

#include <algorithm>

#include "config/configurations_extensions_queries.h"
#include "config/league_records.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "garage/screens/donuts_data.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "race/kinds/brake_races_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Turns a challenge record into the state of a button. The constructor splits the challenge type
// into kind and target once, and UpdateContext can then be run again whenever the profile changes,
// to work out lock, completion and prizes. A click goes through the same condition that sets
// CanPress, and hands this object to the OnSelect callback.
RaceChallengeButtonItemContext::RaceChallengeButtonItemContext(const ChallengeConfig& record, int days)
    : deltaDays(days), config(record) {
    const std::string& text = config.challengeType;
    const auto colon = text.find(':');
    // With "donuts:7" the kind is "donuts" and the target 7. Without a colon the position is npos,
    // so the whole text is the kind and the fallback becomes the goal.
    const std::string kind = text.substr(0, colon);
    float fallback = 0;
    if (kind == "startstop") {
        type = RaceOrigin::BrakeRaces;
        fallback = BrakeRacesData::kDefaultToWin;
    } else if (kind == "donuts" || kind == "eight") {
        type = kind == "donuts" ? RaceOrigin::Donuts : RaceOrigin::Eight;
        fallback = static_cast<float>(DonutsData{}.toWin);
    }
    const auto target =
        colon == std::string::npos ? std::nullopt : ConfigText::ParseFloat(std::string_view(text).substr(colon + 1));
    // Titles and the start truncate the target to an int: keep it where that is defined.
    if (target && *target > -2.0e9f && *target < 2.0e9f) {
        goal = *target;
    } else {
        goal = fallback;
        // An unknown kind keeps the type auto_ and a goal of 0, without a warning; its title and
        // icon stay unset as well.
        if (type != RaceOrigin::auto_)
            Console::Warning("[SelectChallenge] challenge " + std::to_string(config.id) + " has no target in '" + text +
                             "': " + std::to_string(goal));
    }
    if (type != RaceOrigin::auto_) Icon = "Sprites/nav/challenge";
    if (type == RaceOrigin::BrakeRaces) Title = LocalizationManager::Get("start_stop");
    if (type == RaceOrigin::Donuts || type == RaceOrigin::Eight)
        Title = LocalizationManager::Get(type == RaceOrigin::Donuts ? "donuts_minigame" : "eight_minigame") + " x" +
                std::to_string(static_cast<int>(goal));
    // Called from a constructor, this runs the version of this class, even when the object being
    // built belongs to a derived class that overrides it.
    UpdateContext();
}

void RaceChallengeButtonItemContext::UpdateContext() {
    const auto& user = GlobalData::UserProfile;
    // Without profile data the lock state and prizes stay as they were.
    if (!user || !user->UserProfileData) return;
    const auto& won = user->UserProfileData->ChallengesComplete;
    const bool unlocked = UserProfileExtensions::IsRaceUnlocked(*user, type);
    const bool complete = std::find(won.begin(), won.end(), config.id) != won.end();
    // A completed challenge counts as locked too, so it cannot be played again outside debug.
    IsUnlocked = unlocked && !complete;
    CanPress = IsUnlocked.Get() || GlobalData::IsDebug;
    // The missing level is reported first: a challenge that is both locked and complete shows the
    // level.
    if (!unlocked) {
        UnlockPoints = std::to_string(UserProfileExtensions::GetRaceUnlockLevel(*user, type)) + " " +
                       LocalizationManager::Get("level_exp");
    } else if (complete) {
        UnlockPoints = LocalizationManager::Get("challenge_is_complete");
    }
    Prizes.clear();
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    // With no current league the prizes are those of league index 1.
    for (const auto& prize : ConfigurationsExtensions::GetPrizes(config, league ? league->index : 1)) {
        // A crate prize names its row: the view shows the row's crate.
        const LeagueCratesConfig* crate = ConfigurationsExtensions::GetLeagueCrate(prize.Id, league ? league->index : 1);
        Prizes.push_back(std::make_shared<ResourceContext>(crate ? crate->resourceId : prize.Id, prize.Amount));
    }
    // Prizes is a plain vector and notifies nobody, so raising this number after the refill is
    // what tells the views to redraw. Raising it earlier would let them read a half-filled list.
    PrizesVersion = PrizesVersion.Get() + 1;
}

void RaceChallengeButtonItemContext::OnClick() {
    if ((IsUnlocked.Get() || GlobalData::IsDebug) && OnSelect) OnSelect(*this);
}

/** @file race_type_button_item_context.cpp The race kind button: its lock, marker, mission view, timer and claim. */
#include "career/race_type_button_item_context.h"

#include <algorithm>
#include <utility>

#include "career/sponsored_missions.h"
#include "config/configurations.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "economy/rewards_controller.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"

namespace {

// Feeds one race kind button from the profile, the configuration and the sponsored mission that
// belongs to the kind. The mission is looked up anew on each use and its pointer is not stored, so
// a mission list rebuilt by a refresh leaves nothing stale in the button. UpdateContext fills in
// the texts, progress and prize and ends with the timer. An expired, unfinished mission or a
// claimed prize calls the refresh callback, through which the owner can update its buttons again.
DataModel::MissionSponsoredData* MissionOf(RaceOrigin origin) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return nullptr;
    return SponsoredMissions::FindMission(*user->UserProfileData,
                                          UserProfileExtensions::MissionRaceType(origin));
}

}  // namespace

RaceTypeButtonItemContext::RaceTypeButtonItemContext(RaceOrigin origin, std::function<void()> refresh)
    : type(origin), actionUpdateButtons(std::move(refresh)) {
    // The lock comes first because UpdateContext reads IsUnlocked to decide on the new marker.
    CheckToLock();
    UpdateContext();
}

void RaceTypeButtonItemContext::CheckToLock() {
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    IsUnlocked = UserProfileExtensions::IsRaceUnlocked(*user, type);
    UnlockPoints = std::to_string(UserProfileExtensions::GetRaceUnlockRating(*user, type));
}

bool RaceTypeButtonItemContext::HasMission() const { return MissionOf(type) != nullptr; }

void RaceTypeButtonItemContext::UpdateContext() {
    const std::string name = ConvertUtils::ConvertToString(type);
    if (const auto& config = GlobalData::Configurations)
        for (const auto& mode : config->RaceModes)
            if (mode.id == name) {
                RaceIcon = "Sprites/" + mode.icon;
                break;
            }
    if (const auto* mission = MissionOf(type)) {
        TitleMissionsSponsored = LocalizationManager::Get("sponsored_" + mission->action.value_or(""));
        const auto* row = SponsoredMissions::PayingRow(*mission);
        if (!row) return;
        // The mission's option picks the target within the row: option 1 reads the second entry of
        // counterMax.
        const int target = row->counterMax[static_cast<std::size_t>(mission->option)];
        // A target of 0 gives no progress and avoids a division by zero. Otherwise 3 of 4 gives
        // 0.75, and 5 of 4 is held at 1.
        Progress = target == 0 ? 0.0f : std::clamp(mission->progress / static_cast<float>(target), 0.0f, 1.0f);
        // The counter drops the fraction but is not capped, so a progress of 5.7 with a target of
        // 4 reads "5/4" beside a full bar.
        Counter = std::to_string(static_cast<long long>(mission->progress)) + "/" + std::to_string(target);
        IsUnlockedPrize = Progress.Get() >= 1.0f;
        if (const auto prize = SponsoredMissions::PrizeOf(*row, mission->option)) {
            Prize = std::make_shared<ResourceContext>(prize->Id, prize->Amount);
            PrizeText = Prize->Name.Get() + " " + std::to_string(prize->Amount);
        }
    }
    const auto& user = GlobalData::UserProfile;
    // One branch is a stored list and the other a temporary, so the expression yields a new
    // vector, which the reference keeps alive to the end of the method.
    const auto& shown = user && user->UserProfileData ? user->UserProfileData->ShownRaceOrigin
                                                      : std::vector<std::string>{};
    // The marker shows only for an unlocked kind whose name is not yet in the profile's list of
    // shown kinds.
    IsShowNewMarker = IsUnlocked.Get() && std::find(shown.begin(), shown.end(), name) == shown.end();
    UpdateTimer();
}

void RaceTypeButtonItemContext::UpdateTimer() {
    const auto* mission = MissionOf(type);
    if (!mission) return;
    const auto left = SponsoredMissions::TimeLeft(*mission, GameDateTime::UtcNow());
    const bool over = left.Ticks <= 0;
    // Only an unfinished mission is replaced when its time runs out. A finished one stays, with
    // the timer at zero, so its prize can still be claimed.
    if (over && mission->progress < mission->maxProgress) {
        // The refresh updates this button again; a mission it could not replace must not loop.
        if (actionUpdateButtons && !refreshing_) {
            refreshing_ = true;
            actionUpdateButtons();
            refreshing_ = false;
        }
        // The mission pointer was fetched before the callback, which may have replaced the
        // missions, so it must not be used past this point.
        return;
    }
    TimerMissionsSponsored = over ? std::string("00:00:00") : SponsoredMissions::TimerText(left);
    TimerProgress = SponsoredMissions::TimerProgress(left, mission->duration);
}

void RaceTypeButtonItemContext::OnClick() {
    // A prize that is ready takes precedence: the click claims it and does not select the race,
    // even if the kind is locked.
    if (IsUnlockedPrize.Get()) {
        OnPrize();
        return;
    }
    if ((IsUnlocked.Get() || GlobalData::IsDebug) && OnSelect) OnSelect();
}

void RaceTypeButtonItemContext::OnPrize() {
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    const auto prize = SponsoredMissions::Claim(*user, UserProfileExtensions::MissionRaceType(type));
    // With nothing to claim, no dialog opens and neither the refresh nor the event follows.
    if (!prize) return;
    // The cast gives null when no rewards dialog comes back. The claim has already been made by
    // then, so the buttons are refreshed either way.
    if (auto* rewards = dynamic_cast<RewardsController*>(UserProfileExtensions::ShowDialog(DialogNameConstants::REWARDS)))
        rewards->Initialize({*prize});
    if (actionUpdateButtons) actionUpdateButtons();
    // Sent after the refresh, so listeners find the buttons already updated.
    EventManager::DispatchEvent("RACE_SPONSORED_MISSIONS_UPDATE");
}

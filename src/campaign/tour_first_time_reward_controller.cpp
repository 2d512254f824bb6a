/** @file tour_first_time_reward_controller.cpp Paying, showing and opening a mission's one-time prizes. */
#include "campaign/tour_first_time_reward_controller.h"

#include <string>

#include "config/configurations.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/resource_container.h"
#include "economy/resource_prize_container.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/rules/car_utils.h"
#include "profile/first_time_prizes.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Settles a mission's one-time prizes in two stages, with the profile's reserved record deciding
// what is still owed. Initialize pays plain prizes at once, queues crates and saves, then
// ShowPrizes adds the entries one by one. Next starts GoOn, which takes each queued crate out of
// the record, opens its dialog and waits for it before going on to the next. GoOn then saves and
// either starts the car claim or closes this dialog. Until Next is pressed the crates stay in the
// record.
void TourFirstTimeRewardController::Initialize(const std::vector<DataModel::Constants::ResourceItem>& list) {
    prizes = list;
    const auto& user = GlobalData::UserProfile;
    DataModel::ProfileData* profile = GlobalData::Profile();
    for (const auto& prize : prizes) {
        const ResourceConfig* row = ResourceContainer::FindResource(prize.Id);
        if (!row) {
            Console::Warning("[TourFirstTimeRewardController] prize \"" + prize.Id + "\" has no resource row: it is not paid");
            // Taken out although nothing is paid, so an id without a resource row does not stay
            // reserved.
            if (profile) FirstTimePrizes::Take(*profile, prize);
            continue;
        }
        // Crates are only queued here and keep their reservation. For the rest, the user and
        // profile are tested before Take runs, so nothing leaves the record when there is no one
        // to credit.
        if (row->type == "crate") {
            crates.push_back(*row);
            // Pushed together with the row above, so index i means the same crate in both lists;
            // GoOn relies on that pairing.
            cratePrizes_.push_back(prize);
        } else if (user && profile && FirstTimePrizes::Take(*profile, prize)) {
            // Paid and taken out of the record in one save, so it is paid once.
            UserProfileExtensions::AddResource(*user, prize, "race", "na");
        } else {
            Console::Warning("[TourFirstTimeRewardController] prize " + prize.Id + ":" + std::to_string(prize.Amount) +
                             " is no longer reserved: it was paid already");
        }
    }
    EventManager::DispatchEvent("SAVE_GAME");
    StartRoutine(ShowPrizes());
}

engine::Routine TourFirstTimeRewardController::ShowPrizes() {
    engine::GameObject* strip = content.Get();
    if (!strip) co_return;
    // Up to 6 prizes the strip is pivoted at its centre; from the 7th on the pivot is its right
    // edge.
    if (auto* rect = strip->GetComponent<engine::ui::RectTransform>())
        rect->pivot = prizes.size() > 6 ? engine::ui::Vector2{1, 0.5f} : engine::ui::Vector2{0.5f, 0.5f};
    co_yield nullptr;
    const auto handle = strip->GetHandle();
    for (const auto& prize : prizes) {
        // Resolved again on each pass, because the strip can be destroyed during the wait between
        // entries; the routine then ends.
        engine::GameObject* parent = handle.Get();
        if (!parent) co_return;
        engine::GameObject* entry = engine::ui::InstantiateTemplate(entryTemplate, parent);
        if (entry) {
            if (auto* view = entry->GetComponentInChildren<ResourcePrizeContainer>()) view->UpdateWith(prize);
            if (auto* animator = entry->GetComponentInChildren<engine::Animator>()) animator->SetEnabled(true);
        }
        // At 0.1 s an entry, the last of 8 prizes appears about 0.7 s after the first.
        co_yield engine::WaitForSeconds{kEntrySeconds};
    }
}

// The flag is not cleared again, so a dialog left open under a claim no longer reacts to Next.
void TourFirstTimeRewardController::OnClickNext() {
    // One press goes on once.
    if (goingOn_) return;
    goingOn_ = true;
    StartRoutine(GoOn());
}

engine::Routine TourFirstTimeRewardController::GoOn() {
    const auto self = GetHandle<TourFirstTimeRewardController>();
    // Local copies, because the loop is suspended while a crate dialog is open and this component,
    // with its members, may be gone when it resumes.
    const std::vector<ResourceConfig> queued = crates;
    const std::vector<DataModel::Constants::ResourceItem> entries = cratePrizes_;
    for (std::size_t i = 0; i < queued.size(); ++i) {
        const ResourceConfig& crate = queued[i];
        // The crate leaves the record before its dialog credits it, so that dialog's save holds both.
        DataModel::ProfileData* profile = GlobalData::Profile();
        // Take is what allows the opening: a crate the record no longer holds is passed over, and
        // so is every crate when there is no profile.
        if (i < entries.size() && (!profile || !FirstTimePrizes::Take(*profile, entries[i]))) {
            Console::Warning("[TourFirstTimeRewardController] crate \"" + crate.id + "\" is no longer reserved: it was paid already");
            continue;
        }
        // The row has to match both the crate's id and the current league's index, so the same
        // crate can lead to different rows in different leagues. The search does not stop at a
        // match, so the last one counts.
        const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
        const LeagueCratesConfig* row = nullptr;
        if (league && GlobalData::Configurations)
            for (const auto& candidate : GlobalData::Configurations->LeagueCrates)
                if (candidate.resourceId == crate.id && candidate.leagueIndex == league->index) row = &candidate;
        if (!row) {
            Console::Warning("[TourFirstTimeRewardController] crate \"" + crate.id + "\" has no row of the current league: it is passed over");
            continue;
        }
        UiController* ui = UiController::InstanceIfAny();
        if (auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr) {
            dialog->Initialize(*row, "race", "free");
            co_yield dialog->Wait();
        }
        // Checked before StartRoutine or Close is reached, since both need this component to be
        // alive.
        if (!self) co_return;
    }
    EventManager::DispatchEvent("SAVE_GAME");
    if (CarUtils::CanClaimCars()) {
        // The claim flow leaves this dialog open under its screen.
        StartRoutine(CarUtils::CheckForClaimCars());
        co_return;
    }
    Close(false);
}

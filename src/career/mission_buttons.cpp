/** @file mission_buttons.cpp Mission data brought up to date and shown on the buttons. */
#include "career/mission_buttons.h"

#include "career/sponsored_missions.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace MissionButtons {

// Brings the stored missions up to date before the buttons refresh, so that they do not show old
// data, and ticks the button timers from a separate endless routine. That routine takes its shared
// pointer by value, which keeps the context alive while the routine exists.
void Refresh(const SelectRaceDialogContext& context, bool regenerate) {
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData) {
        if (regenerate)
            SponsoredMissions::RegenerateAll(*user->UserProfileData);
        else
            SponsoredMissions::UpdateMissionsSponsoredData(*user->UserProfileData);
    }
    for (const auto& button : context.MissionButtons()) button->UpdateContext();
}

engine::Routine Timers(std::shared_ptr<SelectRaceDialogContext> context) {
    for (;;) {
        // The buttons are fetched afresh on each pass, and the first update comes before the first
        // wait.
        for (const auto& button : context->MissionButtons()) button->UpdateTimer();
        co_yield engine::WaitForSeconds{1};
    }
}

}  // namespace MissionButtons

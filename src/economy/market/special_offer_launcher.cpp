/** @file special_offer_launcher.cpp The hub's offer pop-ups. */
#include "economy/market/special_offer_launcher.h"

#include "core/event_manager.h"
#include "economy/market/starter_pack_controller.h"
#include "economy/market/starter_pack_dialog.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace SpecialOfferLauncher {

// Walks through the profile's special offers, opens a pop-up for those still live and records that
// they were seen. On the first call the seen mark is ignored; afterwards it decides.
void Initialize() {
    const auto& user = GlobalData::UserProfile;
    if (user && user->UserProfileData) {
        const DateTime now = GameDateTime::UtcNow();
        // Copied: a pop-up's purchase may change the list.
        const auto offers = user->UserProfileData->Bank.SpecialOffers;
        for (const auto& offer : offers) {
            // Claimed and expired offers are passed over before the mark is set or a save
            // requested.
            if (offer.IsClaimed || offer.Expires.ToUniversalTime() < now) continue;
            if (isColdStart || !offer.IsCheckedOnMap) {
                UiController* ui = UiController::InstanceIfAny();
                if (auto* dialog = ui ? ui->ShowDialog<StarterPackDialog>(DialogNameConstants::STARTER_PACK_DIALOG) : nullptr)
                    if (auto* pack = dialog->StarterPack.Get()) pack->Initialize(offer);
            }
            // The loop variable belongs to the copied list, so the mark has to be written to the
            // profile's record with the same id.
            for (auto& stored : user->UserProfileData->Bank.SpecialOffers)
                if (stored.Id == offer.Id) stored.IsCheckedOnMap = true;
            EventManager::DispatchEvent("SAVE_GAME");
        }
    }
    // Cleared after the loop, so the first call treats all its offers alike.
    isColdStart = false;
}

}  // namespace SpecialOfferLauncher

/** @file held_crates_utils.cpp Opening what the profile holds of crates and card prizes. */
#include "economy/held_crates_utils.h"

#include <set>
#include <vector>

#include "config/configurations.h"
#include "config/resource_constants.h"
#include "config/resource_records.h"
#include "core/console.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/crates_utils.h"
#include "engine/engine.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace HeldCratesUtils {

namespace {

using RC = DataModel::Constants::ResourceIdConstants;

// Matches whole ids only: the three general ones first, then each member of the three rarity
// families.
bool IsCardPrize(const std::string& id) {
    if (id == RC::CARD || id == RC::CARD_BLUEPRINT || id == RC::CARD_PART) return true;
    for (const auto& family : {RC::CARD_ALL_RARITY, RC::CARD_BLUEPRINT_ALL_RARITY, RC::CARD_PART_ALL_RARITY})
        for (std::string_view member : family)
            if (member == id) return true;
    return false;
}

// OpenAll does not get a dialog back from the prize call, so it looks here to learn whether one
// came up.
CrateOpeningDialogController* OpenedDialog() {
    for (auto* dialog : engine::Engine::Current().FindObjectsOfType<CrateOpeningDialogController>())
        if (dialog->IsOpened()) return dialog;
    return nullptr;
}

/// Ids already reported as unopenable, so a hub visited again does not repeat the line.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

}  // namespace

// Card prizes are accepted before the configuration is looked at; without a configuration nothing
// else is openable.
bool IsOpenable(const std::string& resourceId) {
    if (IsCardPrize(resourceId)) return true;
    const auto& config = GlobalData::Configurations;
    if (!config) return false;
    const auto it = config->Resources_dic.find(resourceId);
    return it != config->Resources_dic.end() && it->second->type == "crate";
}

engine::Routine OpenAll() {
    const auto& user = GlobalData::UserProfile;
    if (!user) co_return;
    // The ids are collected first because the loop below changes Resources, which must not happen
    // while iterating over it. An id first gained during the run waits for the next call.
    std::vector<std::string> ids;
    for (const auto& [id, amount] : user->UserProfileData->Resources)
        if (amount > 0 && IsOpenable(id)) ids.push_back(id);
    for (const std::string& id : ids) {
        for (;;) {
            // Looked up afresh on each pass, as the amount may have changed while a dialog was
            // awaited. Three crates take three passes, and a further one of the same id won on the
            // way is opened too.
            const auto& held = user->UserProfileData->Resources;
            const auto it = held.find(id);
            const int amount = it == held.end() ? 0 : it->second;
            if (amount <= 0) break;
            // A card prize opens whole, a crate one at a time.
            const int opening = IsCardPrize(id) ? amount : 1;
            // Taken out first, so the save the dialog makes at once does not hold it twice.
            UserProfileExtensions::RemoveResource(*user, id, opening, "crate", "held");
            // The prize is written as id and count, so five units of a card prize end in ":5" and
            // a crate in ":1".
            CratesUtils::GenerateCratePrizeAndShowDialog(id + ":" + std::to_string(opening), LeagueUtils::GetCurrentLeague(),
                                                         "held", "free");
            CrateOpeningDialogController* dialog = OpenedDialog();
            if (!dialog) {
                // Puts back the amount read before the removal: of 3 crates 2 were left, and 3 are
                // held again. The break is needed, as another pass would find the same amount and
                // never end.
                UserProfileExtensions::SetResource(*user->UserProfileData, id, amount);
                if (Reported().insert(id).second)
                    Console::Error("[HeldCratesUtils] the held \"" + id + "\" does not open: it stays held");
                break;
            }
            co_yield dialog->Wait();
        }
    }
}

}  // namespace HeldCratesUtils

/** @file user_profile_extensions_dialogs.cpp Bonus codes, level-ups and dialogs opened by name. */
#include "services/user_profile_extensions_dialogs.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_utils.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "profile/game_date_time.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/rewards_list_dialog.h"
#include "ui/ui_controller.h"

namespace UserProfileExtensions {

namespace {

// Changes the global profile and then opens a dialog to show the result. A bonus code passes
// lookup, reuse and expiry checks before any resource is added, and saving is requested through an
// event once the profile is complete. The level check works from the experience gain waiting in
// NewPlayerExperience and clears it as it goes. Both paths open their dialog through ShowDialog
// and tolerate a null result, so the profile changes do not depend on a UI being present.
void Save() { EventManager::DispatchEvent("SAVE_GAME"); }

const Configurations* Config() { return GlobalData::Configurations.get(); }

}  // namespace

DialogController* ShowDialog(const std::string& name) {
    if (!engine::Engine::Exists()) return nullptr;
    auto* ui = UiController::Instance();
    return ui ? ui->ShowDialog(name) : nullptr;
}

bool CheckCode(UserData& profile, std::string_view code) {
    const auto* c = Config();
    auto* data = profile.UserProfileData.get();
    if (!c || !data || c->Codes.empty()) return false;
    Console::Log("Code: " + std::string(code));
    const auto number = ConfigText::ParseInt(code);
    const CodesConfig* row = nullptr;
    // The loop has no early exit, so if two rows share a code the later one is used. Text that
    // does not parse leaves row null and ends in the same "not found" answer.
    if (number)
        for (const auto& r : c->Codes)
            if (r.code == *number) row = &r;
    if (!row) {
        Console::Warning("Code not found!");
        return false;
    }
    // Use is remembered by the row's id, not by the typed number, so a row whose code is changed
    // still counts as used.
    if (std::find(data->Codes.begin(), data->Codes.end(), row->id) != data->Codes.end()) {
        Console::Warning("Code already used!");
        return false;
    }
    const auto expires = ParseCodeDate(row->expireDate);
    if (!expires) Console::Error("[UserProfileExtensions] code " + std::to_string(row->id) + " has an unreadable expiry date");
    // At the expiry day's first instant the code is already expired.
    if (!expires || GameDateTime::UtcNow() >= *expires) {
        engine::Log::Warning("Code activation date expired!");
        return false;
    }
    const auto prizes = ConfigurationsUtils::ParseResources(row->prize);
    AddResources(profile, prizes, "bonus_code", "na");
    data->Codes.push_back(row->id);
    // Requested after both the prize and the used mark are in the profile, so one save covers the
    // two together.
    Save();
    // The cast gives null when no dialog opened or it has another type; the prize is already
    // granted by then and the code still counts as applied.
    if (auto* rewards = dynamic_cast<IRewardsListDialog*>(ShowDialog("Rewards"))) rewards->ShowRewards(prizes);
    Console::Warning("The code is applied!");
    return true;
}

DialogController* CheckOnNewLevel(bool silent) {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData || user->NewPlayerExperience == 0) return nullptr;
    const int now = user->UserProfileData->GetResource(DataModel::Constants::ResourceIdConstants::EXPERIENCE);
    // The stored total already includes the gain: with 1200 now and a gain of 300, the level
    // before is looked up at 900.
    const int before = now - user->NewPlayerExperience;
    const auto* levelBefore = ConfigurationsExtensions::GetLevelCurrent(before);
    const auto* levelNow = ConfigurationsExtensions::GetLevelCurrent(now);
    // Cleared before the level comparison, so a silent call, or a gain that passes no level, also
    // uses it up and the same gain is not examined twice.
    user->NewPlayerExperience = 0;
    const int a = levelBefore ? levelBefore->index : 0;
    const int b = levelNow ? levelNow->index : 0;
    // A missing level counts as index 0. Going from index 4 to 6 gives one dialog, not two, and
    // equal indexes give none.
    if (a >= b || silent) return nullptr;
    DialogController* dialog = ShowDialog("RaceLevelUpUser");
    if (auto* levelUp = dynamic_cast<ILevelUpUserDialog*>(dialog)) levelUp->Initialize(before);
    return dialog;
}

}  // namespace UserProfileExtensions

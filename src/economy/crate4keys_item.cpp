/** @file crate4keys_item.cpp Selling a crate for keys. */
#include "economy/crate4keys_item.h"

#include <vector>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/crate_chance_info_dialog_controller.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/resource_container.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {
// Loads the resource row of a crate tile, takes its price and passes the crate on to the opening
// or the chance dialog. UpdateWith has to come first, because OpenCrate and InfoCrate do nothing
// until a row is stored. A paid opening removes the resource, raises KeysSpent and then dispatches
// the event on which the crates dialog redraws its bar.
constexpr const char* kKeysSpend = "KEYS_SPEND_EVENT";
}

// The pointer leads into the configuration's own table, so it is valid only as long as that table
// is unchanged. OpenCrate copies the row before it shows a dialog.
const LeagueCratesConfig* Crate4KeysItem::CrateRow(const std::string& resourceId) {
    if (GlobalData::Configurations)
        for (const auto& row : GlobalData::Configurations->LeagueCrates)
            if (row.resourceId == resourceId) return &row;
    Console::Error("[Crate4KeysItem] no LeagueCrates row with the resourceId \"" + resourceId + "\": that crate opens nothing");
    return nullptr;
}

void Crate4KeysItem::UpdateWith(const std::string& _rssId) {
    // Resetting first means an unknown id leaves the tile empty instead of still selling the
    // previous crate.
    resConfig.reset();
    if (const ResourceConfig* row = ResourceContainer::FindResource(_rssId)) resConfig = *row;
    else Console::Error("[Crate4KeysItem] no resource row \"" + _rssId + "\"");
    // A tile built without a price view has an empty handle and is skipped here.
    if (resConfig && !resConfig->price.empty())
        if (auto* view = priceRss.Get()) view->UpdateWith(ConfigurationsUtils::ParseResource(resConfig->price));
}

void Crate4KeysItem::OpenCrate() {
    const auto& user = GlobalData::UserProfile;
    if (!resConfig || !user || !user->UserProfileData) return;
    UiController* ui = UiController::InstanceIfAny();
    // An empty price skips the whole payment: nothing is removed, KeysSpent stays as it is and no
    // event is sent.
    if (!resConfig->price.empty()) {
        std::vector<DataModel::Constants::ResourceItem> parsed;
        ConfigurationsUtils::ParseResource(resConfig->price, &parsed);
        // A price that is not empty but yields no resource id stops the opening before anything is
        // taken.
        if (parsed.empty() || parsed.front().Id.empty()) {
            Console::Warning("[Crate4KeysItem] the price \"" + resConfig->price + "\" of \"" + resConfig->id +
                             "\" does not read: the crate is not opened");
            return;
        }
        const auto price = parsed.front();
        // The balance is checked before anything is removed, so a player who is short is offered
        // keys and both balance and KeysSpent stay unchanged.
        if (!UserProfileExtensions::IsEnoughResources(*user, price, 1)) {
            if (ui) ui->ShowDialog<DialogController>(DialogNameConstants::BUT_CRATE_KEYS);
            return;
        }
        UserProfileExtensions::RemoveResource(*user, price, "crate4keys", resConfig->id);
        // The count must rise before the event goes out, because the listener reads KeysSpent to
        // redraw the bar. A price of 5 adds 5.
        user->UserProfileData->KeysSpent += price.Amount;
        EventManager::DispatchEvent(kKeysSpend);
        EventManager::DispatchEvent("SAVE_GAME");
    }
    const LeagueCratesConfig* row = CrateRow(resConfig->id);
    if (!row || !ui) return;
    const LeagueCratesConfig crate = LeagueCratesConfig::Copy(*row);
    if (auto* dialog = ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG))
        dialog->Initialize(crate, "crate", "keys");
}

void Crate4KeysItem::InfoCrate() {
    // Testing the stored row first keeps an unloaded tile from logging a missing crate.
    const LeagueCratesConfig* row = resConfig ? CrateRow(resConfig->id) : nullptr;
    if (!row) return;
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* chances = ui->ShowDialog<CrateChanceInfoDialogController>(DialogNameConstants::CRATE_CHANCE_INFO_DIALOG))
            chances->Initialize(*row);
}

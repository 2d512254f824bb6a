/** @file tour_restore_shared_fuel_controller.cpp Selling the shared fuel and counting down to its next unit. */
#include "campaign/tour_restore_shared_fuel_controller.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/utils/time_utils.h"
#include "economy/resource_price_container.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_utils.h"

namespace {

using Ids = DataModel::Constants::ResourceIdConstants;
// Sells fuel for the currency named in the fuel record, as one unit or as the amount missing from
// the tank, and shows a countdown while there is none left. Read copies the records and the
// profile's count into the fields that the buttons and the timer use. OnEnable calls it before
// starting the repeating timer, and both fuel events call it again. A purchase in Buy therefore
// refreshes the dialog through FUEL_UPDATED and not directly.
constexpr const char* kSource = "fuel_service";
constexpr const char* kDetail = "fuel";

}  // namespace

void TourRestoreSharedFuelController::OnEnable() {
    // Two events share one handler, and OnDisable has to remove both with the same object and
    // method.
    EventManager::AddEventListener("FUEL_UPDATED", Events::EventHandler::Bind(this, &TourRestoreSharedFuelController::OnFuelUpdated));
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &TourRestoreSharedFuelController::OnFuelUpdated));
    Read();
    // The first call comes without delay, then one each second; the handler also calls it directly
    // so that a change shows at once.
    Extensions::InvokeRepeating(*this, &TourRestoreSharedFuelController::UpdateFuelTimer, 0, 1);
}

void TourRestoreSharedFuelController::OnDisable() {
    EventManager::RemoveEventListener("FUEL_UPDATED", Events::EventHandler::Bind(this, &TourRestoreSharedFuelController::OnFuelUpdated));
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &TourRestoreSharedFuelController::OnFuelUpdated));
    Extensions::CancelInvoke(*this, &TourRestoreSharedFuelController::UpdateFuelTimer);
}

void TourRestoreSharedFuelController::OnFuelUpdated(Events::Event&) {
    Read();
    UpdateFuelTimer();
}

std::optional<DataModel::Constants::ResourceItem> TourRestoreSharedFuelController::UnitPrice() const {
    if (!resource) return std::nullopt;
    std::vector<DataModel::Constants::ResourceItem> parsed;
    ConfigurationsUtils::ParseResource(resource->price, &parsed);
    // Only the first entry of the price text counts. An empty list or an entry without an id means
    // that nothing can be sold.
    if (parsed.empty() || parsed.front().Id.empty()) return std::nullopt;
    return parsed.front();
}

void TourRestoreSharedFuelController::Read() {
    // Cleared first, so a record that has gone from the configuration does not linger from an
    // earlier read.
    resource.reset();
    resourceRecharge.reset();
    if (const auto& config = GlobalData::Configurations) {
        for (const auto& row : config->Resources)
            if (row.id == Ids::FUEL) resource = row;
        for (const auto& row : config->ResourcesRecharge)
            if (row.resource == Ids::FUEL) resourceRecharge = row;
    }
    const auto& user = GlobalData::UserProfile;
    curFuel = user ? UserProfileExtensions::GetResource(*user, Ids::FUEL) : 0;
    // Without a recharge record the tank holds kDefaultTank, 10 units.
    maxFuel = resourceRecharge ? resourceRecharge->maxAmount : kDefaultTank;
    const auto unit = UnitPrice();
    if (!unit) return;
    if (auto* one = priceOneUi.Get()) one->UpdateWith(*unit);
    if (auto* full = priceFullUi.Get())
        full->UpdateWith({unit->Id, std::max(0, maxFuel - curFuel) * static_cast<int>(unit->Amount)});
}

// Returns false without a profile, without a readable price or without enough currency; only the
// last case opens the alert. Nothing is taken or added before all three checks have passed.
bool TourRestoreSharedFuelController::Buy(int units) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return false;
    const auto unit = UnitPrice();
    if (!unit) {
        Console::Warning(std::string("[TourRestoreSharedFuelController] ") +
                         (resource ? "the fuel price '" + resource->price + "' does not read" : "no fuel row in Resources") +
                         ": no fuel is sold");
        return false;
    }
    const DataModel::Constants::ResourceItem price(unit->Id, units * static_cast<int>(unit->Amount));
    // The price already covers all the units, so the multiplier stays 1.
    if (!UserProfileExtensions::IsEnoughResources(*user, price, 1)) {
        DialogUtils::ShowAlertDialogByCurrency(price);
        return false;
    }
    UserProfileExtensions::RemoveResource(*user, price, kSource, kDetail);
    UserProfileExtensions::AddResource(*user, Ids::FUEL, units, kSource, kDetail);
    // Sent after both changes to the profile, so that listeners read the new fuel count; the save
    // follows them.
    EventManager::DispatchEvent("FUEL_UPDATED");
    EventManager::DispatchEvent("SAVE_GAME");
    return true;
}

void TourRestoreSharedFuelController::RestoreOne() {
    if (curFuel >= maxFuel) return;
    Buy(1);
}

void TourRestoreSharedFuelController::RestoreFull() {
    if (curFuel >= maxFuel) return;
    // The missing units are worked out before Buy, whose events read curFuel anew. A failed
    // purchase leaves the dialog open.
    if (Buy(std::max(0, maxFuel - curFuel))) Close(true);
}

void TourRestoreSharedFuelController::UpdateFuelTimer() {
    auto* text = timerText.Get();
    if (!text) return;
    std::string shown;
    const auto* p = GlobalData::Profile();
    // With any fuel left, shown stays empty, which also wipes an old countdown.
    if (curFuel < 1 && p && resourceRecharge) {
        // A missing recharge time leaves the text empty; an overdue one reads 0.
        if (const auto it = p->ResourcesTimers.find(resourceRecharge->resource); it != p->ResourcesTimers.end()) {
            // The saved time is the start of the recharge. With a regen of 600 and a start 250
            // seconds ago, 350 seconds are left.
            TimeSpan left = it->second + TimeSpan::FromSeconds(resourceRecharge->regen) - GameDateTime::UtcNow();
            if (left.Ticks < 0) left = TimeSpan{};
            shown = Utils::TimeUtils::ToTimerString(left, Utils::TimerFormat::HMS);
        }
    }
    // The label is written only when its text differs, since this runs every second.
    if (text->text != shown) text->text = shown;
}

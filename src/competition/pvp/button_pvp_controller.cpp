/** @file button_pvp_controller.cpp The PvP button's ticket count and its dialog. */
#include "competition/pvp/button_pvp_controller.h"

#include <string>

#include "config/resource_constants.h"
#include "core/event_manager.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Shows the player's PvP tickets on a button and opens the rivals dialog on a click. The count is
// read from the profile when the button is enabled and again whenever the ticket resource changes.
constexpr std::string_view kTicket = "pvp_ticket";

}  // namespace

void ButtonPvpController::OnEnable() {
    // Catches up with changes made while the button was disabled and not listening.
    UpdateTickets();
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ButtonPvpController::OnResourcesChanged));
}

void ButtonPvpController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ButtonPvpController::OnResourcesChanged));
}

void ButtonPvpController::OnResourcesChanged(Events::Event& e) {
    // The cast is unchecked, so whatever is dispatched under this ID must be a
    // `ProfileResourcesChangedEvent`.
    if (static_cast<ProfileResourcesChangedEvent&>(e).ResourceId() == kTicket) UpdateTickets();
}

void ButtonPvpController::UpdateTickets() {
    const auto& user = GlobalData::UserProfile;
    const int tickets = user ? UserProfileExtensions::GetResource(*user, kTicket) : 0;
    // The count isn't capped, so it can read higher than `kMaxTickets`; without a profile it reads
    // 0.
    if (auto* text = subtitle.Get()) text->text = std::to_string(tickets) + "/" + std::to_string(kMaxTickets);
}

void ButtonPvpController::OnClick() {
    if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(DialogNameConstants::PVP_RIVALS);
}

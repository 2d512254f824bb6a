/** @file button_free_ride_controller.cpp The free ride button's count and launch. */
#include "career/button_free_ride_controller.h"

#include <string>

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/quick_race_launcher.h"
#include "state/global_data.h"

namespace {
// Shows how many free ride tickets the profile holds and starts a free ride on a click. AddTo
// builds the panel with its button and count label. While the component is enabled it listens for
// resource changes; enabling and a change of the ticket resource both lead to UpdateTickets, which
// writes the label. The click goes straight to the launcher's routine and does not look at the
// count.
constexpr const char* kTicket = "free_ride_ticket";
}

void ButtonFreeRideController::OnEnable() {
    UpdateTickets();
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ButtonFreeRideController::OnResourcesChanged));
}

// Takes back the listener OnEnable added. Changes made in the meantime are not lost, since
// OnEnable reads the count afresh.
void ButtonFreeRideController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ButtonFreeRideController::OnResourcesChanged));
}

void ButtonFreeRideController::OnResourcesChanged(Events::Event& e) {
    if (auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e); change && change->ResourceId() == kTicket)
        UpdateTickets();
}

void ButtonFreeRideController::UpdateTickets() {
    const auto& user = GlobalData::UserProfile;
    const int tickets = user ? UserProfileExtensions::GetResource(*user, kTicket) : 0;
    // The second number is a constant and not a limit, so five tickets read "5/3".
    if (auto* text = subTitle.Get()) text->text = std::to_string(tickets) + "/" + std::to_string(kTicketsShown);
}

void ButtonFreeRideController::OnClick() { StartRoutine(QuickRaceLauncher::StartFreeRide()); }

ButtonFreeRideController& ButtonFreeRideController::AddTo(engine::GameObject& parent) {
    namespace ui = engine::ui;
    engine::GameObject& root = ui::AddPanel(parent, "FreeRide");
    auto& button = root.AddComponent<ButtonFreeRideController>();
    const auto self = button.GetHandle<ButtonFreeRideController>();
    ui::AddButton(root, "Free ride", "Free ride").onClick.AddListener([self] {
        // Tests the handle, so a click that outlives the component does nothing.
        if (self) self->OnClick();
    });
    button.subTitle = ui::AddLabel(root, "Tickets").GetHandle<ui::Text>();
    return button;
}

/** @file chips_event_panel_controller.cpp The lucky-chips panel's redraw, timer and opener. */
#include "campaign/events/chips_event_panel_controller.h"

#include "campaign/events/lucky_chips_event_utils.h"
#include "core/event_handler.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/data_model_utils_cards.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Shows the lucky-chips progress while the panel is enabled. Two paths feed the one context:
// UpdateContext recomputes chips, price and featured car on enabling and on a change of the chip
// balance, while UpdateTimer refreshes the clock values every second. OnDisable undoes both the
// listener and the timer, so a hidden panel does no work, and the next enabling brings everything
// up to date.
void ChipsEventPanelController::OnEnable() {
    if (!context)
        if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
            context = holder->GetViewModelAs<ChipsEventPanelContext>();
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ChipsEventPanelController::OnResourcesChanged));
    UpdateContext();
    Extensions::InvokeRepeating(*this, &ChipsEventPanelController::UpdateTimer, 0, 1);
}

void ChipsEventPanelController::OnDisable() {
    // Bound to the same object and method as in OnEnable, since that pair identifies the listener
    // to remove.
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ChipsEventPanelController::OnResourcesChanged));
    Extensions::CancelInvoke(*this, &ChipsEventPanelController::UpdateTimer);
}

// Other resources are ignored, as nothing on the panel depends on them.
void ChipsEventPanelController::OnResourcesChanged(Events::Event& e) {
    if (auto* changed = dynamic_cast<ProfileResourcesChangedEvent*>(&e); changed && changed->ResourceId() == "lucky_chip")
        UpdateContext();
}

void ChipsEventPanelController::UpdateContext() {
    const auto& user = GlobalData::UserProfile;
    const auto* profile = GlobalData::Profile();
    if (!context || !user || !profile) return;
    const int chips = UserProfileExtensions::GetResource(*user, "lucky_chip");
    const int opened = LuckyChipsEventUtils::Opened(*profile);
    // The price follows from the number of boxes already opened, so it has to be read after that
    // count.
    const int price = LuckyChipsEventUtils::Price(opened);
    const LuckyCarsConfig* event = DataModelUtils::GetCurrentLuckyChipsEventIndex();
    context->ProgressChips = LuckyChipsEventUtils::InverseLerp(0, static_cast<float>(price), static_cast<float>(chips));
    // With 30 chips and a price of 50 the title reads "30/50".
    context->ProgressChipsTitle = std::to_string(chips) + "/" + std::to_string(price);
    context->IsEventFinish = LuckyChipsEventUtils::IsDayFinished(opened, event);
    // Lights up from the exact price on, 50 of 50 included, but not once the day is finished, when
    // chips can buy nothing more.
    context->IsShowMarker = chips >= price && !context->IsEventFinish;
    context->CarImage = LuckyChipsEventUtils::CarImage(event);
    context->CarName = LuckyChipsEventUtils::CarName(event);
}

// Needs no user or profile, so the clock keeps running even when UpdateContext has returned early.
void ChipsEventPanelController::UpdateTimer() {
    if (!context) return;
    context->EventTimer = LuckyChipsEventUtils::TimerText();
    context->Progress = LuckyChipsEventUtils::DayProgress();
}

void ChipsEventPanelController::OnClickInfo() {
    if (UiController* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::EVENT_LUCKY_CHIPS_INFO);
}

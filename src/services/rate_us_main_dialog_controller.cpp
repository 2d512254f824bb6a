/** @file rate_us_main_dialog_controller.cpp The store review routine and the way to the questionnaire. */
#include "services/rate_us_main_dialog_controller.h"

#include <memory>

#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "platform/store_review.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {
// Sends a player who answers yes to the store review and one who answers no to the questionnaire.
// The review runs as a routine in two steps, request and then launch, and goes on to the second
// only if the first gave no error. The name here marks its log lines.
constexpr const char* kClassName = "RateUsMainDialogController";
}

void RateUsMainDialogController::PositiveRateBtnClickHandler() {
    // The empty handle names no owning object, so the routine is not tied to the dialog's.
    RoutineUtils::Start(InAppReviewRoutine(), engine::Handle<engine::GameObject>{});
}

void RateUsMainDialogController::NegativeRateBtnClickHandler() {
    if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(DialogNameConstants::RATE_US_INTERVIEW);
    Close(false);
}

engine::Routine RateUsMainDialogController::InAppReviewRoutine() {
    // The dialog may be gone by the time a store step ends, so after the waits the routine reaches
    // it only through this handle.
    auto self = GetHandle<RateUsMainDialogController>();
    // Shared, so the answer stays alive across the wait for both the store flow and this routine.
    auto request = std::make_shared<StoreReview::Answer>();
    co_yield StoreReview::RequestReviewFlow(request);
    if (request->error) {
        Console::Error(std::string("(") + kClassName + ") Error when loading review prompt\nError: " + *request->error,
                       ConsoleChannelType::Integration);
    } else {
        auto launch = std::make_shared<StoreReview::Answer>();
        co_yield StoreReview::LaunchReviewFlow(launch);
        if (launch->error) {
            Console::Error(std::string("(") + kClassName + ") Error when lounch review prompt\nError: " + *launch->error,
                           ConsoleChannelType::Integration);
        } else {
            // Reached only when both steps gave no error; after a failure the flag stays as it was
            // and no thanks are shown.
            if (auto* profile = GlobalData::Profile()) profile->dontShowRateUsDialogs = true;
            EventManager::DispatchEvent("SAVE_GAME");
            if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(DialogNameConstants::RATE_US_LIKE_TNX);
        }
    }
    // Both error paths and the success path meet here, so a failed review does not leave the
    // dialog open.
    if (self) self->Close(false);
}

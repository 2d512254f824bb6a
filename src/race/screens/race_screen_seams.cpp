/** @file race_screen_seams.cpp The least post-race that lets a race be played through. */
#include "race/screens/race_screen_seams.h"

#include <memory>

#include "race/screens/race_screen_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/message_dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace RaceScreenSeams {

// Suspends on the message until it is closed, then on the splash and the unloading. Without a UI
// controller or message dialog that wait is skipped and the rest still runs.
engine::Routine FinishedNext(RaceScreenController& screen, bool won, std::string result) {
    auto self = screen.GetHandle<RaceScreenController>();
    UiController* ui = UiController::Instance();
    if (ui) {
        if (auto* message = ui->ShowDialog<MessageDialogController>(DialogNameConstants::MESSAGE)) {
            message->Initialize(result);
            co_yield message->Wait();
        }
    }
    (void)won;
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    co_yield UiController::UnloadScenes();
    // Fetched again because the earlier pointer dates from before the waits; without a controller
    // no screen is opened.
    if ((ui = UiController::Instance())) ui->ShowScreen(ScreenType::Map, {}, false);
    (void)self;
}

}  // namespace RaceScreenSeams

/** @file screen_controller.cpp Readiness and closing of a screen. */
#include "ui/screen_controller.h"

#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

// Sets the ready flag that WaitInitialization polls and that OnEnable checks before hiding an
// active splash screen. An override that neither calls this nor sets isInited keeps waiters
// looping until the screen is gone.
void ScreenController::Initialize(const std::any&) {
    isInited = true;
}

void ScreenController::Close() {
    if (UiController* ui = UiController::Instance()) ui->CloseScreen(this, true);
}

engine::Routine ScreenController::WaitInitialization() {
    auto self = GetHandle<ScreenController>();
    while (self && !self->isInited) co_yield nullptr;
}

void ScreenController::OnEnable() {
    if (!isInited || !SplashScreenController::IsInstantiated()) return;
    SplashScreenController* splash = SplashScreenController::Instance();
    if (splash->IsActive()) StartRoutine(splash->Hide());
}

/** @file ui_controller.cpp Screen stack manager. */
#include "ui/ui_controller.h"

#include "ui/splash_screen_controller.h"

void UiController::Awake() {
    Singleton::Awake();
    auto& splash = engine::Engine::Current().CreateObject("SplashScreen", &gameObject());
    splash.AddComponent<SplashScreenController>();
}

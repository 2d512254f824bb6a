/** @file splash_screen_controller.cpp Loading overlay. */
#include "ui/splash_screen_controller.h"

#include "app/console.h"

void SplashScreenController::ShowGameLoad() { Console::Log("[SplashScreenController] ShowGameLoad"); }

/** @file splash_screen_controller.h The full-screen loading overlay (for now: only logs what it shows). */
#pragma once

#include "app/singleton.h"

class SplashScreenController : public Singleton<SplashScreenController> {
public:
    /// Shows the game-load overlay at once.
    void ShowGameLoad();
};

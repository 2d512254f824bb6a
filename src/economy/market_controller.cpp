/** @file market_controller.cpp The market's tab. */
#include "economy/market_controller.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_controllers.h"

void MarketController::Initialize(MarketControllerTab tab) {
    tab_ = tab;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<StandInContext>())
            context->DataText = "Tab: " + std::to_string(static_cast<int>(tab));
}

void MarketController::Start() {
    // The loading overlay shown on the way here (the upgrade screen's market and more cards)
    // would cover it for good: the market is a stand-in, and nothing else uncovers it.
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        StartRoutine(SplashScreenController::Instance()->Hide());
}

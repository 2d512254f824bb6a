/** @file stand_in_controllers.cpp What the stand-in screens show. */
#include "ui/stand_in_controllers.h"

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_data.h"

void StandInScreenController::Initialize(const std::any& _data) {
    data = _data;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<StandInContext>()) {
            context->Title = ToString(Type) + " (stand-in)";
            context->DataText = "Data: " + DescribeData(data);
        }
    ScreenController::Initialize(_data);
    // Ready at once, it uncovers itself as a finished screen does.
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        StartRoutine(SplashScreenController::Instance()->Hide());
}

void StandInDialogController::OnEnable() {
    if (closesWithAllDialogs)
        EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                       Events::EventHandler::Bind(this, &StandInDialogController::OnCloseAllDialogs));
}

void StandInDialogController::Start() {
    if (uncoversSplash && SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        StartRoutine(SplashScreenController::Instance()->Hide());
}

void StandInDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &StandInDialogController::OnCloseAllDialogs));
}

void StandInDialogController::OnCloseAllDialogs(Events::Event&) {
    Close(false);
}

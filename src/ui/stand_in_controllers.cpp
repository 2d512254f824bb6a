/** @file stand_in_controllers.cpp What the stand-in screens and dialogs show, and the way back from them. */
#include "ui/stand_in_controllers.h"

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/data_binding.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_data.h"
#include "ui/stand_in_descriptions.h"
#include "ui/ui_controller.h"

namespace {

bool IsUnder(const engine::GameObject& object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* at = object.parent(); ancestor && at; at = at->parent())
        if (at == ancestor) return true;
    return false;
}

// Nothing can be pressed under a showing overlay, so a stand-in that nothing else would uncover
// uncovers itself, as the finished screen or dialog it stands in for would.
void UncoverSplash(engine::Component& standIn) {
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        standIn.StartRoutine(SplashScreenController::Instance()->Hide());
}

}  // namespace

void StandInScreenController::Initialize(const std::any& _data) {
    data = _data;
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<StandInContext>()) {
            context->Title = ToString(Type) + " (stand-in)";
            context->Description = StandInDescription(Type);
            const std::string described = DescribeData(data);
            context->DataText = described.empty() ? std::string() : "Data: " + described;
        }
    // The hub is where every way back ends.
    if (Type == ScreenType::Map)
        for (engine::GameObject* child : gameObject().children())
            if (child->name() == "Back") child->SetActive(false);
    ScreenController::Initialize(_data);
    UncoverSplash(*this);
}

void StandInScreenController::Back() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui || Type == ScreenType::Map) return;
    Close();
    if (!ui->GetCurrentScreen()) ui->ShowScreen(ScreenType::Map, {}, true);
}

void StandInScreenController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // The back key belongs to a dialog open over the screen.
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return;
    Back();
}

void StandInDialogController::Start() {
    // One opened above the overlays (the load's dialogs) is seen anyway, and the overlay is the load's.
    UiController* ui = UiController::InstanceIfAny();
    if (!(ui && IsUnder(gameObject(), ui->AlwaysOverlayParent()))) UncoverSplash(*this);
}


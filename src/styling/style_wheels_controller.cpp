/** @file style_wheels_controller.cpp The wheels menu's ways on. */
#include "styling/style_wheels_controller.h"

#include "ui/ui_controller.h"

// Takes the car record from the opening data and passes the same shared pointer on, so the next
// screen edits the same car.
void StyleWheelsController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    if (const auto* record = std::any_cast<std::shared_ptr<DataModel::CarData>>(&data)) currentCarData = *record;
}

void StyleWheelsController::PaintsHandler() {
    if (UiController::IsInstantiated())
        UiController::Instance()->ShowScreen(ScreenType::StyleWheelsPaints, std::any(currentCarData), true);
}

// The kind travels with the record, because one editor screen serves all three.
void StyleWheelsController::OpenEditor(WheelsEditorType type) {
    if (UiController::IsInstantiated())
        UiController::Instance()->ShowScreen(ScreenType::StyleWheelsEditor, std::any(WheelsEditorData{type, currentCarData}), true);
}

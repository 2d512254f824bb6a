/** @file style_wheels_controller.h The wheels menu: wheel colours and the three kinds of the wheel editor. */
#pragma once

#include <memory>

#include "profile/car_data.h"
#include "styling/style_sub_screen_controller.h"

enum class WheelsEditorType { DISK_DESIGN = 0, RADIUS = 1, STANCE = 2 };

/// What the wheel editor is opened with.
struct WheelsEditorData {
    WheelsEditorType EditorType = WheelsEditorType::DISK_DESIGN;
    std::shared_ptr<DataModel::CarData> CurrentCarData;
};

class StyleWheelsController : public StyleSubScreenController {
public:
    void Initialize(const std::any& data) override;
    void PaintsHandler();
    void DesignButtonHandler() { OpenEditor(WheelsEditorType::DISK_DESIGN); }
    void RadiusButtonHandler() { OpenEditor(WheelsEditorType::RADIUS); }
    void StanceButtonHandler() { OpenEditor(WheelsEditorType::STANCE); }

private:
    void OpenEditor(WheelsEditorType type);
};

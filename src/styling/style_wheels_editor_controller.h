/** @file style_wheels_editor_controller.h The wheel editor: rim design, rim size or stance, one kind per opening. */
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "styling/style_sub_screen_controller.h"
#include "styling/style_wheels_controller.h"

class ColorItem;

class StyleWheelsEditorController : public StyleSubScreenController {
public:
    /// Rim sizes in inches, the unit the car look reads "rimSize" in.
    std::vector<float> radiuses{17, 18, 19, 20, 21};
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::GameObject> itemsParent;
    std::string designCameraName = "disk";
    std::string radiusCameraName = "disk_radius";
    std::string stanceCameraName = "disk_stance";
    WheelsEditorType editorType = WheelsEditorType::DISK_DESIGN;
    int previewItemIndex = -1;
    std::vector<std::string> previewItems;

    void Initialize(const std::any& data) override;
    void ApplyEditorType();
    void ApplyDiskDesign();
    void ApplyRadius();
    void ApplyStance();
    void PreviewItemSelectHandler(ColorItem& item);
    void NextButtonHandler();
    void PrevButtonHandler();
    void ApplyPreviewIndexChanges(int index);

protected:
    bool TurnsCameraOnEnable() const override { return false; }

private:
    void BuildStrip(const char* titleKey, const std::string& camera, const std::vector<std::string>& items, int current);
    std::vector<ColorItem*> Swatches() const;
};

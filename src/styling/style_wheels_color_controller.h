/** @file style_wheels_color_controller.h The wheel-colour screen: rims (outer, inner or both) and brakes with the free picker. */
#pragma once

#include "engine/handle.h"
#include "engine/ui/ui_event.h"
#include "styling/style_sub_screen_controller.h"

/* Declares the wheel-colour screen, where four button handlers funnel into ChooseCategory and the
   picker's changes come back through OnHSVColorChanged. */
class HSVColorPanel;
class MultiStateObject;

class StyleWheelsColorController : public StyleSubScreenController {
public:
    enum class ColorCategoryType { none = 0, disk_color = 1, outer_color = 2, inner_color = 3, support_color = 4 };

    engine::Handle<HSVColorPanel> hsvColorPanel;
    /* Starts as none so that the first ChooseCategory differs from it and is not dropped as a
       repeat. */
    ColorCategoryType currentColorCategory = ColorCategoryType::none;
    engine::Handle<MultiStateObject> PaintDiskBothField, PaintDiskOuterField, PaintDiskInnerField, PaintSupportField;

    void Initialize(const std::any& data) override;
    void PaintBothHandler() { ChooseCategory(ColorCategoryType::disk_color); }
    void PaintOuterHandler() { ChooseCategory(ColorCategoryType::outer_color); }
    void PaintInnerHandler() { ChooseCategory(ColorCategoryType::inner_color); }
    void SupportHandler() { ChooseCategory(ColorCategoryType::support_color); }
    void UpdateCategoryPanelUi();
    void OnHSVColorChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ChooseCategory(ColorCategoryType category);
    /* Set in Awake and handed back in OnDestroy; it stays 0 when there was no picker to listen to. */
    engine::ui::UiEvent<>::ListenerId listener_ = 0;
};

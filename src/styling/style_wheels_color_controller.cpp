/** @file style_wheels_color_controller.cpp Rim and brake colours from their presets, the categories and the picker's colour written back. */
#include "styling/style_wheels_color_controller.h"

#include "car/look/places/car_place_controller.h"
#include "styling/hsv_color_panel.h"
#include "styling/style_color_utils.h"
#include "styling/style_material_utils.h"
#include "ui/widgets/multi_state_object.h"

using DataModel::MaterialType;

// Lets the player recolour rims and brakes by writing the picker's colour straight into the shared
// car record. Initialize fills in missing colours and picks the starting category, and
// ChooseCategory then loads the picker from the record. From there each colorChanged event reaches
// OnHSVColorChanged, which routes the colour by currentColorCategory and has the shown car
// repainted. In the rim's PaintColors, index 0 is the inner colour and index 1 the outer one.
void StyleWheelsColorController::Awake() {
    auto self = GetHandle<StyleWheelsColorController>();
    // The listener captures a handle and tests it before the call, so a late event does not reach
    // a destroyed screen. The id is kept because OnDestroy needs it to unsubscribe.
    if (hsvColorPanel) listener_ = hsvColorPanel->colorChanged.AddListener([self] {
        if (self) self->OnHSVColorChanged();
    });
}

void StyleWheelsColorController::OnDestroy() {
    if (hsvColorPanel) hsvColorPanel->colorChanged.RemoveListener(listener_);
}

void StyleWheelsColorController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    if (const auto* record = std::any_cast<std::shared_ptr<DataModel::CarData>>(&data)) currentCarData = *record;
    if (!currentCarData) return;
    if (DataModel::MaterialData* rim = StyleMaterialUtils::Ensure(*currentCarData, MaterialType::rim)) {
        // Preset colours are used only when the record lacks a pair of its own. Both presets must
        // be found, otherwise the colours stay as they are for GrowColors to extend.
        if (rim->PaintColors.size() <= 1 && rim->Paints.size() >= 2) {
            const PaintConfig* first = StyleMaterialUtils::FindPaint(rim->Paints[0]);
            const PaintConfig* second = StyleMaterialUtils::FindPaint(rim->Paints[1]);
            if (first && second)
                rim->PaintColors = {StyleMaterialUtils::PresetColor(first->color), StyleMaterialUtils::PresetColor(second->color)};
        }
        // A record the presets cannot prepare still gets two colours to edit.
        StyleMaterialUtils::GrowColors(*rim, 2);
        // Equal colours mean the rim is painted as one, so both parts are edited together; a black
        // inner and a red outer colour open on outer_color instead. Reading both indices relies on
        // the growth to two just before.
        ChooseCategory(rim->PaintColors[0] == rim->PaintColors[1] ? ColorCategoryType::disk_color : ColorCategoryType::outer_color);
    }
    if (DataModel::MaterialData* brakes = StyleMaterialUtils::Ensure(*currentCarData, MaterialType::brakes);
        brakes && brakes->PaintColors.empty()) {
        const PaintConfig* preset = brakes->Paints.empty() ? nullptr : StyleMaterialUtils::FindPaint(brakes->Paints[0]);
        if (preset) brakes->PaintColors = {StyleMaterialUtils::PresetColor(preset->color)};
    }
}

void StyleWheelsColorController::ChooseCategory(ColorCategoryType category) {
    if (category == currentColorCategory) return;
    // The category is stored before the picker is loaded, because OnHSVColorChanged decides by it
    // which colour to overwrite.
    currentColorCategory = category;
    UpdateCategoryPanelUi();
    if (!currentCarData || !hsvColorPanel) return;
    DataModel::MaterialData* rim = StyleMaterialUtils::Find(*currentCarData, MaterialType::rim);
    DataModel::MaterialData* brakes = StyleMaterialUtils::Find(*currentCarData, MaterialType::brakes);
    switch (category) {
        case ColorCategoryType::disk_color:
        case ColorCategoryType::outer_color:
            if (rim) {
                StyleMaterialUtils::GrowColors(*rim, 2);
                // Editing both parts starts from the outer colour, since the picker can show only
                // one.
                hsvColorPanel->SetCurrentColor(StyleColorUtils::ToColor(rim->PaintColors[1]));
            }
            break;
        case ColorCategoryType::inner_color:
            if (rim) {
                StyleMaterialUtils::GrowColors(*rim, 1);
                hsvColorPanel->SetCurrentColor(StyleColorUtils::ToColor(rim->PaintColors[0]));
            }
            break;
        case ColorCategoryType::support_color:
            if (brakes) {
                StyleMaterialUtils::GrowColors(*brakes, 1);
                hsvColorPanel->SetCurrentColor(StyleColorUtils::ToColor(brakes->PaintColors[0]));
            }
            break;
        case ColorCategoryType::none: break;
    }
}

// Sets all four buttons from the one stored category, so at most one is active, and with none they
// are all inactive.
void StyleWheelsColorController::UpdateCategoryPanelUi() {
    auto set = [](const engine::Handle<MultiStateObject>& button, bool active) {
        if (button) button->SetIsActive(active);
    };
    set(PaintDiskBothField, currentColorCategory == ColorCategoryType::disk_color);
    set(PaintDiskOuterField, currentColorCategory == ColorCategoryType::outer_color);
    set(PaintDiskInnerField, currentColorCategory == ColorCategoryType::inner_color);
    set(PaintSupportField, currentColorCategory == ColorCategoryType::support_color);
}

void StyleWheelsColorController::OnHSVColorChanged() {
    if (!currentCarData || !hsvColorPanel) return;
    const engine::Color32 color = StyleColorUtils::ToColor32(hsvColorPanel->GetCurrentColor());
    const bool rimCategory = currentColorCategory == ColorCategoryType::disk_color ||
                             currentColorCategory == ColorCategoryType::outer_color ||
                             currentColorCategory == ColorCategoryType::inner_color;
    if (rimCategory) {
        DataModel::MaterialData* rim = StyleMaterialUtils::Find(*currentCarData, MaterialType::rim);
        if (!rim) return;
        StyleMaterialUtils::GrowColors(*rim, 2);
        // The two tests exclude rather than select: disk_color passes both and writes both
        // entries, outer_color writes only index 1, and inner_color only index 0.
        if (currentColorCategory != ColorCategoryType::inner_color) rim->PaintColors[1] = color;
        if (currentColorCategory != ColorCategoryType::outer_color) rim->PaintColors[0] = color;
        // The record is already changed here, so the colour is kept even when there is no car
        // place to show it.
        if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->ApplyColor(CarMaterialType::rim);
    } else if (currentColorCategory == ColorCategoryType::support_color) {
        DataModel::MaterialData* brakes = StyleMaterialUtils::Find(*currentCarData, MaterialType::brakes);
        if (!brakes) return;
        StyleMaterialUtils::GrowColors(*brakes, 1);
        brakes->PaintColors[0] = color;
        if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->ApplyColor(CarMaterialType::brakes);
    }
}

/** @file style_glass_controller.cpp The glass colour from its preset and the picker's colour written back. */
#include "styling/style_glass_controller.h"

#include "car/look/places/car_place_controller.h"
#include "styling/hsv_color_panel.h"
#include "styling/style_color_utils.h"

// Connects the free colour picker with the glass material of the car record. `Awake` subscribes to
// the picker, `Initialize` makes sure that the material has a colour and shows it, and each later
// change is written to the record and then applied to the car in the scene. The picker must be
// assigned before `Awake`, or no listener is added.
void StyleGlassController::Awake() {
    auto self = GetHandle<StyleGlassController>();
    if (hsvColorPanel) listener_ = hsvColorPanel->colorChanged.AddListener([self] {
        if (self) self->OnHSVColorChanged();
    });
}

void StyleGlassController::OnDestroy() {
    if (hsvColorPanel) hsvColorPanel->colorChanged.RemoveListener(listener_);
}

void StyleGlassController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    // Data of another type leaves the car of an earlier call in place.
    if (const auto* record = std::any_cast<std::shared_ptr<DataModel::CarData>>(&data)) currentCarData = *record;
    if (!currentCarData) return;
    DataModel::MaterialData* glass = StyleMaterialUtils::Ensure(*currentCarData, DataModel::MaterialType::glass);
    materialData = {currentCarData, DataModel::MaterialType::glass};
    if (!glass) return;
    // The preset only seeds a material without colours; a colour already stored wins.
    if (glass->PaintColors.empty()) {
        const PaintConfig* preset = glass->Paints.empty() ? nullptr : StyleMaterialUtils::FindPaint(glass->Paints[0]);
        if (preset) glass->PaintColors = {StyleMaterialUtils::PresetColor(preset->color)};
    }
    // Guarantees the entry 0 read below, which is opaque black when no preset was found.
    StyleMaterialUtils::GrowColors(*glass, 1);
    if (hsvColorPanel) hsvColorPanel->SetCurrentColor(StyleColorUtils::ToColor(glass->PaintColors[0]));
}

void StyleGlassController::OnHSVColorChanged() {
    // Looked up anew on each change, so it is null once the car or its glass material is gone.
    DataModel::MaterialData* glass = materialData.Get();
    if (!glass || !hsvColorPanel) return;
    StyleMaterialUtils::GrowColors(*glass, 1);
    glass->PaintColors[0] = StyleColorUtils::ToColor32(hsvColorPanel->GetCurrentColor());
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->ApplyColor(CarMaterialType::glass);
}

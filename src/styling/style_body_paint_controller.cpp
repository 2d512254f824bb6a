/** @file style_body_paint_controller.cpp Paint type, colour panels, presets and decor of the body-paint screen. */
#include "styling/style_body_paint_controller.h"

#include "car/look/places/car_place_controller.h"
#include "styling/hsv_color_panel.h"
#include "styling/presets_color_panel.h"
#include "styling/style_color_utils.h"
#include "ui/widgets/multi_state_object.h"

using DataModel::MaterialType;
using DataModel::PaintType;

namespace {
// Edits the paint of one car's body and decor. Initialize takes the car record, makes sure both
// materials are there and listens to the picker and the preset strip. Buttons choose a paint type
// or a colour panel, and the panels' change events write colours into the body material. Edits of
// type or colour go into the record first; then the car place, if one exists, is asked to refresh.
// In the body's colours, index 0 is the main colour and index 1 the second.
CarPlaceController* Place() { return CarPlaceController::IsInstantiated() ? CarPlaceController::Instance() : nullptr; }
}  // namespace

void StyleBodyPaintController::SetActive(const engine::Handle<MultiStateObject>& button, bool active) {
    if (button) button->SetIsActive(active);
}

void StyleBodyPaintController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    // Data of another type is ignored, and with no car at all the method returns before any
    // listener is added.
    if (const auto* record = std::any_cast<std::shared_ptr<DataModel::CarData>>(&data)) currentCarData = *record;
    if (!currentCarData) return;
    StyleMaterialUtils::Ensure(*currentCarData, MaterialType::body);
    StyleMaterialUtils::Ensure(*currentCarData, MaterialType::decor);
    // Each insertion may move the list, so the body is looked up once both are in.
    DataModel::MaterialData* body = StyleMaterialUtils::Find(*currentCarData, MaterialType::body);
    materialData = {currentCarData, MaterialType::body};
    // With fewer than two stored colours, both are taken from the preset named by the first paint
    // id. An unknown id leaves the colours as they are.
    if (body && body->PaintColors.size() <= 1) {
        const PaintConfig* preset = body->Paints.empty() ? nullptr : StyleMaterialUtils::FindPaint(body->Paints[0]);
        if (preset)
            body->PaintColors = {StyleMaterialUtils::PresetColor(preset->color),
                                 StyleMaterialUtils::PresetColorOrClear(preset->specColor)};
    }
    // The handlers below index colours 0 and 1 directly, so two must exist whether or not a preset
    // was found.
    if (body) StyleMaterialUtils::GrowColors(*body, 2);
    // The listeners test this handle, so an event arriving after the controller is gone does
    // nothing.
    auto self = GetHandle<StyleBodyPaintController>();
    if (presetsColorPanel) presetsListener_ = presetsColorPanel->colorChanged.AddListener([self] {
        if (self) self->OnPresetsColorChanged();
    });
    if (hsvColorPanel) hsvListener_ = hsvColorPanel->colorChanged.AddListener([self] {
        if (self) self->OnHSVColorChanged();
    });
    if (const DataModel::MaterialData* decor = StyleMaterialUtils::Find(*currentCarData, MaterialType::decor))
        UpdateDecorUi(decor->PaintType);
    else
        UpdateDecorUi(PaintType::Undefined);
    // Builds the preset strip for the stored paint type, unless that type equals the one already
    // held.
    if (body) PaintButtonHandler(body->PaintType);
    // Filling the picker raises no event, so opening the screen does not overwrite the stored
    // colours.
    ColorPanelTypeHandler(ColorPanelType::BOTH);
    UpdatePaintTypeUi();
}

void StyleBodyPaintController::OnDestroy() {
    // The panels are separate objects that may already be gone, hence the tests before removing.
    if (presetsColorPanel) presetsColorPanel->colorChanged.RemoveListener(presetsListener_);
    if (hsvColorPanel) hsvColorPanel->colorChanged.RemoveListener(hsvListener_);
}

void StyleBodyPaintController::MetallicButtonHander() { PaintButtonHandler(PaintType::Metallic); }
void StyleBodyPaintController::MattButtonHandler() { PaintButtonHandler(PaintType::Matted); }
void StyleBodyPaintController::ChromeButtonHandler() { PaintButtonHandler(PaintType::Chrome); }

void StyleBodyPaintController::PaintButtonHandler(PaintType type) {
    // Choosing the current type again must not rebuild the strip or refresh the car.
    if (type == paintType) return;
    paintType = type;
    UpdatePaintTypeUi();
    // The strip offers the presets of the new type and marks the one whose id is the body's first
    // paint, if it is among them. The stored colours stay until a colour is chosen.
    if (presetsColorPanel) presetsColorPanel->Initialize(materialData, StyleMaterialUtils::BodyPresets(type));
    if (DataModel::MaterialData* body = materialData.Get()) body->PaintType = type;
    if (CarPlaceController* place = Place()) {
        // Comes after the type is stored, so the record is already up to date when the car is
        // refreshed.
        place->ApplyColor(CarMaterialType::body);
        place->UpdateBodyPaintType();
    }
}

void StyleBodyPaintController::BothColorButtonHandler() { ColorPanelTypeHandler(ColorPanelType::BOTH); }
void StyleBodyPaintController::MainColorButtonHandler() { ColorPanelTypeHandler(ColorPanelType::MAIN); }
void StyleBodyPaintController::SecondColorButtonHandler() { ColorPanelTypeHandler(ColorPanelType::SECOND); }
void StyleBodyPaintController::PresetColorButtonHandler() { ColorPanelTypeHandler(ColorPanelType::STOCK); }

void StyleBodyPaintController::CustomColorButtonHandler() {
    // Returns to editing both colours, whichever single colour was being edited before the presets
    // were shown.
    ColorPanelTypeHandler(ColorPanelType::BOTH);
    UpdatePaintTypeUi();
}

void StyleBodyPaintController::ColorPanelTypeHandler(ColorPanelType type) {
    DataModel::MaterialData* body = materialData.Get();
    // Without a body material the panel type stays unchanged, so the same choice can still take
    // effect later.
    if (type == colorPanelType || !body) return;
    colorPanelType = type;
    StyleMaterialUtils::GrowColors(*body, 2);
    switch (type) {
        case ColorPanelType::BOTH:
        case ColorPanelType::MAIN:
            // The picker can show one colour, so for both it starts from the main one. The second
            // keeps its own value until the player changes something.
            if (hsvColorPanel) hsvColorPanel->SetCurrentColor(StyleColorUtils::ToColor(body->PaintColors[0]));
            break;
        case ColorPanelType::SECOND:
            if (hsvColorPanel) hsvColorPanel->SetCurrentColor(StyleColorUtils::ToColor(body->PaintColors[1]));
            break;
        case ColorPanelType::STOCK:
            // Unlike the picker, the strip raises colorChanged when a preset matches the main
            // colour. OnPresetsColorChanged then runs within this call and replaces both stored
            // colours with the preset's.
            if (presetsColorPanel) presetsColorPanel->SetCurrentColor(StyleColorUtils::ToColor(body->PaintColors[0]));
            break;
        case ColorPanelType::NONE: break;
    }
    UpdateColorTypePanelUi();
}

void StyleBodyPaintController::DecorPaintButtonHandler(int index) {
    DataModel::MaterialData* decor = currentCarData ? StyleMaterialUtils::Find(*currentCarData, MaterialType::decor) : nullptr;
    // The index is a position in decorPaintTypes; one outside the list is ignored.
    if (!decor || index < 0 || index >= static_cast<int>(decorPaintTypes.size())) return;
    decor->PaintType = decorPaintTypes[static_cast<std::size_t>(index)];
    UpdateDecorUi(decor->PaintType);
    if (CarPlaceController* place = Place()) place->UpdateDecorPaintType();
}

void StyleBodyPaintController::UpdateDecorUi(PaintType decor) {
    // Reads the first two entries of decorPaintTypes, so the list must hold at least two. A type
    // equal to neither leaves both buttons inactive.
    SetActive(DecorButtonField, decor == decorPaintTypes[0]);
    SetActive(Decor2ButtonField, decor == decorPaintTypes[1]);
}

void StyleBodyPaintController::OnHSVColorChanged() {
    DataModel::MaterialData* body = materialData.Get();
    if (!body) return;
    StyleMaterialUtils::GrowColors(*body, 2);
    // Without a picker the main colour stands in, so the code below still has a valid value.
    const engine::Color32 color = hsvColorPanel ? StyleColorUtils::ToColor32(hsvColorPanel->GetCurrentColor()) : body->PaintColors[0];
    switch (colorPanelType) {
        case ColorPanelType::MAIN: body->PaintColors[0] = color; break;
        case ColorPanelType::SECOND: body->PaintColors[1] = color; break;
        // From here on the two colours are equal, even if they differed when the panel was opened.
        case ColorPanelType::BOTH: body->PaintColors[0] = body->PaintColors[1] = color; break;
        case ColorPanelType::NONE:
        case ColorPanelType::STOCK: break;
    }
    if (CarPlaceController* place = Place()) place->ApplyColor(CarMaterialType::body);
}

void StyleBodyPaintController::OnPresetsColorChanged() {
    DataModel::MaterialData* body = materialData.Get();
    const PaintConfig* preset = presetsColorPanel ? presetsColorPanel->GetCurrentPreset() : nullptr;
    // No preset is selected after SetCurrentColor finds no match; the stored colours are then left
    // alone.
    if (!body || !preset) return;
    StyleMaterialUtils::GrowColors(*body, 2);
    // A preset sets both colours together, main from color and second from specColor, whichever
    // colour was edited last.
    body->PaintColors[0] = StyleMaterialUtils::PresetColorOrClear(preset->color);
    body->PaintColors[1] = StyleMaterialUtils::PresetColorOrClear(preset->specColor);
    if (CarPlaceController* place = Place()) place->ApplyColor(CarMaterialType::body);
}

void StyleBodyPaintController::UpdatePaintTypeUi() {
    // A paint type other than these three leaves all three buttons inactive.
    SetActive(ChromeButtonField, paintType == PaintType::Chrome);
    SetActive(MattButtonField, paintType == PaintType::Matted);
    SetActive(MetallicButtonField, paintType == PaintType::Metallic);
}

void StyleBodyPaintController::UpdateColorTypePanelUi() {
    SetActive(BothButtonField, colorPanelType == ColorPanelType::BOTH);
    SetActive(MainButtonField, colorPanelType == ColorPanelType::MAIN);
    SetActive(SecondButtonField, colorPanelType == ColorPanelType::SECOND);
    SetActive(PresetButtonField, colorPanelType == ColorPanelType::STOCK);
    // Active for every type but the presets, so it is lit together with the both, main or second
    // button.
    SetActive(CustomButtonField, colorPanelType != ColorPanelType::STOCK);
    const bool presets = colorPanelType == ColorPanelType::STOCK;
    // The two panels exclude each other: the strip for presets, the custom panel for any other
    // type.
    if (presetsColorPanel) presetsColorPanel->gameObject().SetActive(presets);
    if (customColorPanel) customColorPanel->SetActive(!presets);
}

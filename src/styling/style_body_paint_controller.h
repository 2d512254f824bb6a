/** @file style_body_paint_controller.h The body-paint screen: paint type, main and second colour, presets and the decor's finish. */
#pragma once

#include <array>

#include "engine/handle.h"
#include "engine/game_object.h"
#include "engine/ui/ui_event.h"
#include "styling/style_material_utils.h"
#include "styling/style_sub_screen_controller.h"

// Declares the screen that edits a car's body material through a paint type, a colour target and
// the finish of the decor. The state sits in two selections, `paintType` and `colorPanelType`,
// beside a reference to the material being edited. Button handlers are split by those selections,
// and the two colour panels have a change handler each.
class HSVColorPanel;
class MultiStateObject;
class PresetsColorPanel;

class StyleBodyPaintController : public StyleSubScreenController {
public:
    /// What the picker edits: both colours, the main one, the second (specular) one — the paint
    /// row's `specColor` — or a preset.
    enum class ColorPanelType { NONE = 0, BOTH = 1, MAIN = 2, SECOND = 3, STOCK = 4 };

    engine::Handle<HSVColorPanel> hsvColorPanel;
    engine::Handle<PresetsColorPanel> presetsColorPanel;
    engine::Handle<engine::GameObject> customColorPanel;
    // Starts at `NONE`, so no colour is the target until one has been selected.
    ColorPanelType colorPanelType = ColorPanelType::NONE;
    // Holds a weak car reference and a material type, not a pointer into the list, so it stays
    // usable when the car's material vector reallocates.
    StyleMaterialUtils::MaterialRef materialData;
    // `StyleMaterialUtils::BodyPresets` returns an empty list for `Undefined`, so presets need a
    // real type here first.
    DataModel::PaintType paintType = DataModel::PaintType::Undefined;
    // Two places, so valid indices are 0 and 1; initially 0 is chrome and 1 is matted.
    std::array<DataModel::PaintType, 2> decorPaintTypes{DataModel::PaintType::Chrome, DataModel::PaintType::Matted};
    engine::Handle<MultiStateObject> BothButtonField, MainButtonField, SecondButtonField, CustomButtonField, PresetButtonField,
        MetallicButtonField, ChromeButtonField, MattButtonField, DecorButtonField, Decor2ButtonField;

    void Initialize(const std::any& data) override;
    void MetallicButtonHander();
    void MattButtonHandler();
    void ChromeButtonHandler();
    void PaintButtonHandler(DataModel::PaintType type);
    void BothColorButtonHandler();
    void MainColorButtonHandler();
    void SecondColorButtonHandler();
    void PresetColorButtonHandler();
    void CustomColorButtonHandler();
    void ColorPanelTypeHandler(ColorPanelType type);
    void DecorPaintButtonHandler(int index);
    void OnHSVColorChanged();
    void OnPresetsColorChanged();
    void UpdatePaintTypeUi();
    void UpdateColorTypePanelUi();

protected:
    void OnDestroy() override;

private:
    static void SetActive(const engine::Handle<MultiStateObject>& button, bool active);
    void UpdateDecorUi(DataModel::PaintType decor);
    // One id per colour panel, because a listener can only be removed with the id its own event
    // handed out.
    engine::ui::UiEvent<>::ListenerId hsvListener_ = 0, presetsListener_ = 0;
};

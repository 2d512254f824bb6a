/** @file presets_color_panel.h A strip of the configured paint presets that writes the chosen id into a car material. */
#pragma once

#include <vector>

#include "config/styling_records.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "engine/ui/ui_event.h"
#include "styling/style_material_utils.h"

class ColorItem;

class PresetsColorPanel : public engine::Component {
public:
    engine::Handle<engine::GameObject> previewParent;
    /// Raised after a preset is chosen and its id written into the material.
    engine::ui::UiEvent<> colorChanged;
    StyleMaterialUtils::MaterialRef materialData;
    int previewItemIndex = -1;
    std::vector<PaintConfig> previewItems;

    /// Rebuilds the strip; the preset of the material's first paint id is the current one.
    void Initialize(StyleMaterialUtils::MaterialRef material, const std::vector<PaintConfig>& presets);
    void NextButtonHandler();
    void PrevButtonHandler();
    void OnItemSelectHandler(ColorItem& item);
    void OnIndexSelectedHandler(int index);
    /// Selects the first preset whose colour text is the colour's RRGGBB in upper case.
    void SetCurrentColor(const engine::ui::Color& color);
    const PaintConfig* GetCurrentPreset() const;

private:
    std::vector<ColorItem*> Swatches() const;
};

/** @file presets_color_panel.cpp The preset strip: its swatches, the wrapping steps and the paint id written. */
#include "styling/presets_color_panel.h"

#include <algorithm>

#include "core/resources_manager.h"
#include "engine/engine.h"
#include "state/localization_manager.h"
#include "styling/style_color_utils.h"
#include "tutorial/color_item.h"

// Shows one swatch per paint preset and keeps a single selected index. Taps, the next and previous
// steps and SetCurrentColor all end in OnIndexSelectedHandler, which rescales the swatches, writes
// the preset's id as the material's first paint and raises colorChanged. That index addresses both
// the live swatches and previewItems, so the two must keep the same order. Initialize fills both
// and has to run before a selection can take effect.
std::vector<ColorItem*> PresetsColorPanel::Swatches() const {
    std::vector<ColorItem*> items;
    if (!previewParent) return items;
    // Children awaiting destruction are skipped: Initialize destroys the old swatches just before
    // adding new ones, and counting them would shift the indices.
    for (engine::GameObject* child : previewParent->children())
        if (auto* item = child->GetComponent<ColorItem>(); item && !child->IsPendingDestroy()) items.push_back(item);
    return items;
}

void PresetsColorPanel::Initialize(StyleMaterialUtils::MaterialRef material, const std::vector<PaintConfig>& presets) {
    materialData = std::move(material);
    previewItems.clear();
    previewItemIndex = -1;
    if (previewParent)
        for (engine::GameObject* child : previewParent->children()) engine::Engine::Current().Destroy(*child);
    const DataModel::MaterialData* current = materialData.Get();
    const std::string currentId = current && !current->Paints.empty() ? current->Paints[0] : std::string();
    if (presets.empty() || !previewParent) return;
    auto self = GetHandle<PresetsColorPanel>();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const PaintConfig& preset = presets[i];
        auto* item = ResourcesManager::InstantiateTemplate<ColorItem>(previewParent.Get(), ColorItem::kTemplatePath,
                                                                      {ColorItem::kTemplateName});
        if (item) {
            // The swatch carries its position in the list, which comes back as item.index on a
            // tap.
            item->Initialize(static_cast<int>(i), StyleMaterialUtils::PresetColor(preset.color), [self](ColorItem& swatch) {
                if (self) self->OnItemSelectHandler(swatch);
            });
            const std::string key = "paint_" + preset.id;
            const std::string name = LocalizationManager::Get(key);
            // Get returns the key when it finds no text, so equality means the paint has no name
            // and its id is shown.
            item->SetName(name == key ? preset.id : name);
            const bool chosen = preset.id == currentId;
            item->SetScale(chosen ? 1 : ColorItem::kSmallScale);
            // Set directly, so building the strip neither writes to the material nor raises
            // colorChanged.
            if (chosen) previewItemIndex = static_cast<int>(i);
        }
        previewItems.push_back(preset);
    }
}

void PresetsColorPanel::NextButtonHandler() {
    const int count = static_cast<int>(previewItems.size());
    if (count == 0) return;
    // Wraps at the end: with 5 presets, 4 leads to 0. With nothing selected, -1 also leads to 0.
    OnIndexSelectedHandler((previewItemIndex + 1) % count);
}

void PresetsColorPanel::PrevButtonHandler() {
    const int count = static_cast<int>(previewItems.size());
    if (count == 0) return;
    // No selection counts as index 0, so with 5 presets both -1 and 0 give -1, which wraps to 4.
    int index = std::max(previewItemIndex, 0) - 1;
    if (index < 0) index += count;
    OnIndexSelectedHandler(index);
}

void PresetsColorPanel::OnItemSelectHandler(ColorItem& item) { OnIndexSelectedHandler(item.index); }

void PresetsColorPanel::OnIndexSelectedHandler(int index) {
    if (index == previewItemIndex) return;
    const auto swatches = Swatches();
    auto swatch = [&](int at) -> ColorItem* {
        return at >= 0 && at < static_cast<int>(swatches.size()) ? swatches[static_cast<std::size_t>(at)] : nullptr;
    };
    if (ColorItem* old = swatch(previewItemIndex)) old->SetScale(ColorItem::kSmallScale);
    previewItemIndex = index;
    // A negative index only clears the selection; the material keeps its paint and no event is
    // raised.
    if (index < 0) return;
    if (ColorItem* chosen = swatch(index)) chosen->SetScale(1);
    DataModel::MaterialData* material = materialData.Get();
    if (!material || index >= static_cast<int>(previewItems.size())) return;
    if (auto car = materialData.car.lock()) StyleMaterialUtils::GrowPaints(*car, *material, 1);
    // Guarantees an element 0 for the write below, also when the car is gone and GrowPaints was
    // not called.
    if (material->Paints.empty()) material->Paints.emplace_back();
    material->Paints[0] = previewItems[static_cast<std::size_t>(index)].id;
    colorChanged.Invoke();
}

void PresetsColorPanel::SetCurrentColor(const engine::ui::Color& color) {
    // Clearing first gets past the same-index check, so a match writes the id and raises
    // colorChanged even if it was already selected. Without a match nothing stays selected.
    OnIndexSelectedHandler(-1);
    const std::string text = StyleColorUtils::ToHexRGB(StyleColorUtils::ToColor32(color));
    for (std::size_t i = 0; i < previewItems.size(); ++i)
        if (previewItems[i].color == text) {
            OnIndexSelectedHandler(static_cast<int>(i));
            return;
        }
}

const PaintConfig* PresetsColorPanel::GetCurrentPreset() const {
    if (previewItemIndex < 0 || previewItemIndex >= static_cast<int>(previewItems.size())) return nullptr;
    // Points into previewItems, so it must not be kept across a call to Initialize.
    return &previewItems[static_cast<std::size_t>(previewItemIndex)];
}

/** @file style_wheels_editor_controller.cpp The editor's strips and the choice installed on the car. */
#include "styling/style_wheels_editor_controller.h"

#include <algorithm>

#include "car/look/places/car_place_controller.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "profile/external_part_data_extensions.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "styling/style_material_utils.h"
#include "tutorial/color_item.h"

using DataModel::ExternalPartType;

namespace {
// Shows one strip of choices, for rim design, rim size or stance, and installs the chosen one on
// the shared car record. Initialize empties the old strip and dispatches by editorType to a method
// that gathers ids and finds the current one, and BuildStrip turns them into swatches. A tap, Next
// and Previous all end in ApplyPreviewIndexChanges, which edits the record, updates the shown car
// and raises CarChangedEvent. previewItems and the live swatches share one order, so an index
// means the same choice in both.
constexpr engine::Color32 kWhite{255, 255, 255, 255};
// Callers must test the result: without a car place the record is still edited, and only the shown
// car is left out.
CarPlaceController* Place() { return CarPlaceController::IsInstantiated() ? CarPlaceController::Instance() : nullptr; }

/// A choice by its name: rims and stances by their texts, a size as its number.
std::string ChoiceName(WheelsEditorType type, const std::string& id) {
    if (type == WheelsEditorType::RADIUS) return id;
    const std::string key = (type == WheelsEditorType::STANCE ? "style_stance_" : "style_disk_") + id;
    std::string name = LocalizationManager::Get(key);
    // A result equal to the key counts as a missing text, so the bare id is shown. For the rim id
    // "sport" the key is "style_disk_sport"; if that comes back unchanged, the swatch reads
    // "sport".
    return name == key ? id : name;
}
}  // namespace

void StyleWheelsEditorController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    previewItems.clear();
    if (const auto* editor = std::any_cast<WheelsEditorData>(&data)) {
        editorType = editor->EditorType;
        currentCarData = editor->CurrentCarData;
    }
    previewItemIndex = -1;
    // The swatches of the last opening go before the new ones are added. A destroyed child can
    // still be listed for a while, which is why Swatches skips those pending destruction.
    if (itemsParent)
        for (engine::GameObject* child : itemsParent->children()) engine::Engine::Current().Destroy(*child);
    ApplyEditorType();
}

void StyleWheelsEditorController::ApplyEditorType() {
    switch (editorType) {
        case WheelsEditorType::DISK_DESIGN: ApplyDiskDesign(); break;
        case WheelsEditorType::RADIUS: ApplyRadius(); break;
        case WheelsEditorType::STANCE: ApplyStance(); break;
    }
}

void StyleWheelsEditorController::ApplyDiskDesign() {
    std::vector<std::string> items;
    if (GlobalData::Configurations)
        for (const ExternalPartConfig& part : GlobalData::Configurations->ExternalParts)
            if (part.typeId == "disk") items.push_back(part.id);
    const DataModel::ExternalPartData* disk = currentCarData ? StyleMaterialUtils::EnsurePart(*currentCarData, ExternalPartType::disk) : nullptr;
    // Stays -1 when the car's rim is not among the configured ones, and then no swatch is
    // enlarged.
    int current = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (disk && disk->PartId == items[i]) current = static_cast<int>(i);
    BuildStrip("style_disk_design_button", designCameraName, items, current);
}

void StyleWheelsEditorController::ApplyRadius() {
    std::vector<std::string> items;
    for (float radius : radiuses) items.push_back(ExternalPartDataExtensions::ToText(radius));
    const DataModel::ExternalPartData* disk = currentCarData ? StyleMaterialUtils::EnsurePart(*currentCarData, ExternalPartType::disk) : nullptr;
    // A missing or unreadable rim size becomes 0, which equals none of the default radiuses, so
    // nothing is marked as current.
    const float size = disk ? ExternalPartDataExtensions::ParseValue(ExternalPartDataExtensions::GetAdditionalParameter(
                                                                         *disk, DataModel::ExternalPartAddParamType::rimSize))
                                  .value_or(0)
                            : 0;
    int current = -1;
    for (std::size_t i = 0; i < radiuses.size(); ++i)
        if (radiuses[i] == size) current = static_cast<int>(i);
    BuildStrip("style_radius_button", radiusCameraName, items, current);
}

void StyleWheelsEditorController::ApplyStance() {
    std::vector<std::string> items;
    int current = -1;
    if (GlobalData::Configurations && currentCarData)
        for (const StanceConfig& stance : GlobalData::Configurations->Stance)
            if (currentCarData->Model && stance.modelId == *currentCarData->Model) {
                // The index is taken before the push, so it counts only this model's stances. If
                // the second and third configured rows belong to the model and the third is
                // fitted, current becomes 1, not 2.
                if (stance.id == currentCarData->StanceId) current = static_cast<int>(items.size());
                items.push_back(stance.id);
            }
    BuildStrip("style_stance_button", stanceCameraName, items, current);
}

void StyleWheelsEditorController::BuildStrip(const char* titleKey, const std::string& camera,
                                             const std::vector<std::string>& items, int current) {
    if (title) title->text = LocalizationManager::Get(titleKey);
    RotateCamera(camera);
    auto self = GetHandle<StyleWheelsEditorController>();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = itemsParent ? ResourcesManager::InstantiateTemplate<ColorItem>(itemsParent.Get(), ColorItem::kTemplatePath,
                                                                                      {ColorItem::kTemplateName})
                                 : nullptr;
        if (item) {
            item->Initialize(static_cast<int>(i), kWhite, [self](ColorItem& swatch) {
                if (self) self->PreviewItemSelectHandler(swatch);
            });
            item->SetName(ChoiceName(editorType, items[i]));
            item->SetScale(static_cast<int>(i) == current ? 1 : ColorItem::kSmallScale);
        }
        // The id is added even when no swatch could be made, so Next and Previous still reach
        // every choice.
        previewItems.push_back(items[i]);
    }
    // Set directly and not through ApplyPreviewIndexChanges, so opening the editor installs
    // nothing and raises no event.
    previewItemIndex = current;
}

std::vector<ColorItem*> StyleWheelsEditorController::Swatches() const {
    std::vector<ColorItem*> items;
    if (!itemsParent) return items;
    for (engine::GameObject* child : itemsParent->children())
        if (auto* item = child->GetComponent<ColorItem>(); item && !child->IsPendingDestroy()) items.push_back(item);
    return items;
}

void StyleWheelsEditorController::PreviewItemSelectHandler(ColorItem& item) { ApplyPreviewIndexChanges(item.index); }

void StyleWheelsEditorController::NextButtonHandler() {
    const int count = static_cast<int>(previewItems.size());
    if (count == 0) return;
    // Wraps at the end: with five choices, 4 leads to 0. From -1, with nothing current, it goes to
    // the first choice.
    ApplyPreviewIndexChanges((previewItemIndex + 1) % count);
}

void StyleWheelsEditorController::PrevButtonHandler() {
    const int count = static_cast<int>(previewItems.size());
    if (count == 0) return;
    // Raising -1 to 0 first makes "nothing current" behave like the first choice: with five
    // choices both give -1, which wraps to 4.
    int index = std::max(previewItemIndex, 0) - 1;
    if (index < 0) index += count;
    ApplyPreviewIndexChanges(index);
}

void StyleWheelsEditorController::ApplyPreviewIndexChanges(int index) {
    // A repeated choice, an index outside the strip or a missing car leaves everything untouched
    // and raises no event.
    if (index == previewItemIndex || index < 0 || index >= static_cast<int>(previewItems.size()) || !currentCarData) return;
    const auto swatches = Swatches();
    auto swatch = [&](int at) -> ColorItem* {
        return at >= 0 && at < static_cast<int>(swatches.size()) ? swatches[static_cast<std::size_t>(at)] : nullptr;
    };
    // The old swatch must shrink before previewItemIndex is overwritten, as that is the only note
    // of which one was large.
    if (ColorItem* old = swatch(previewItemIndex)) old->SetScale(ColorItem::kSmallScale);
    previewItemIndex = index;
    if (ColorItem* chosen = swatch(index)) chosen->SetScale(1);
    const std::string& choice = previewItems[static_cast<std::size_t>(index)];
    CarPlaceController* place = Place();
    switch (editorType) {
        case WheelsEditorType::STANCE: {
            currentCarData->StanceId = choice;
            const StanceConfig* row = nullptr;
            if (GlobalData::Configurations)
                for (const StanceConfig& stance : GlobalData::Configurations->Stance)
                    if (stance.id == choice && currentCarData->Model && stance.modelId == *currentCarData->Model) {
                        row = &stance;
                        break;
                    }
            if (DataModel::ExternalPartData* tyre = StyleMaterialUtils::FindPart(*currentCarData, ExternalPartType::tyre)) {
                if (row && !row->tyre.empty()) {
                    tyre->PartId = row->tyre;
                    if (place) place->ApplyNewElement(ExternalPartType::tyre);
                } else {
                    Console::Warning("[StyleWheelsEditorController] the stance \"" + choice + "\" names no tyre: the tyre stays");
                }
            }
            // Runs whether or not the tyre was replaced, since the stance itself has changed.
            if (place) place->UpdateWheelsParams();
            break;
        }
        case WheelsEditorType::RADIUS: {
            DataModel::ExternalPartData* disk = StyleMaterialUtils::EnsurePart(*currentCarData, ExternalPartType::disk);
            ExternalPartDataExtensions::SetAdditionalParameter(*disk, DataModel::ExternalPartAddParamType::rimSize,
                                                               radiuses[static_cast<std::size_t>(index)]);
            if (place) place->UpdateWheelsParams();
            break;
        }
        case WheelsEditorType::DISK_DESIGN: {
            StyleMaterialUtils::EnsurePart(*currentCarData, ExternalPartType::disk)->PartId = choice;
            if (place) place->ApplyNewElement(ExternalPartType::disk);
            break;
        }
    }
    // Reached by all three kinds, and only after the record has been changed.
    EventManager::DispatchEvent("CarChangedEvent");
}

/** @file style_parts_controller.cpp Categories, candidate markers and the installed part. */
#include "styling/style_parts_controller.h"

#include <algorithm>

#include "car/look/places/car_place_controller.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "styling/style_material_utils.h"

namespace ui = engine::ui;
using DataModel::ExternalPartType;

namespace {

// Lets the player step through the configured parts of a chosen category and puts each choice on
// the car at once. `Initialize` builds the category items, a click on one fills `previewItems` and
// its markers, and the next and previous buttons move `previewItemIndex` and write the part to the
// record. Candidates and markers share their order, so one index serves both. The string given
// here for a category is matched against the `typeId` of configured parts and also forms
// localisation keys.
const char* NameOf(int category) {
    switch (category) {
        case 6: return "bumperF";
        case 7: return "bumperR";
        case 20: return "exhaust";
        default: return "";
    }
}

// The pointers lead into the configuration table and are meant for immediate use; what is kept
// longer is a copy of the id.
std::vector<const ExternalPartConfig*> Rows(const std::string& typeId) {
    std::vector<const ExternalPartConfig*> rows;
    if (!GlobalData::Configurations) return rows;
    for (const ExternalPartConfig& row : GlobalData::Configurations->ExternalParts)
        if (row.typeId == typeId) rows.push_back(&row);
    return rows;
}

}  // namespace

void StylePartsController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    if (auto* holder = gameObject().GetComponent<ui::DataContext>()) context = holder->GetViewModelAs<StylePartsContext>();
    // Cleared first, so data of another type leaves no car rather than the previous one.
    currentCarData = nullptr;
    if (const auto* record = std::any_cast<std::shared_ptr<DataModel::CarData>>(&data)) currentCarData = *record;
    CreatePanelItems();
}

void StylePartsController::CreatePanelItems() {
    if (!context) return;
    context->PanelItems.clear();
    // The items are owned by the context and may outlive this controller, so the click goes
    // through a handle that is tested first.
    auto self = GetHandle<StylePartsController>();
    for (CategoryTypes category : {CategoryTypes::bumperF, CategoryTypes::bumperR, CategoryTypes::exhaust}) {
        const int value = static_cast<int>(category);
        // A bumper category without configured parts is left out. The exhaust is exempt from this
        // test and is shown disabled instead.
        if (category != CategoryTypes::exhaust && Rows(NameOf(value)).empty()) continue;
        auto item = std::make_shared<StylePanelItemContext>(value, [self](StylePanelItemContext& clicked) {
            if (self) self->PanelItemHander(clicked);
        });
        item->Text = std::string(NameOf(value));
        item->Icon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {GetIcon(category)});
        if (category == CategoryTypes::exhaust) item->IsEnabled = false;
        context->PanelItems.push_back(item);
    }
    ShowItems();
}

void StylePartsController::ShowItems() {
    // One button per category item, named by its localised category and marked when chosen.
    if (!panelParent || !context) return;
    // The buttons are rebuilt from the items each time, so a changed selection shows only after
    // another call.
    for (engine::GameObject* child : panelParent->children()) engine::Engine::Current().Destroy(*child);
    for (const auto& item : context->PanelItems) {
        std::string label = LocalizationManager::Get("style_part_" + item->Text.Get());
        if (item->IsSelected.Get()) label += " <b>(chosen)</b>";
        ui::Button& button = ui::AddButton(*panelParent, "Category" + item->Text.Get(), label);
        button.interactable = item->IsEnabled.Get();
        // The button holds its item weakly, so after `CreatePanelItems` has replaced the items an
        // old button does nothing.
        button.onClick.AddListener([weak = std::weak_ptr<StylePanelItemContext>(item)] {
            if (auto held = weak.lock()) held->OnClick();
        });
    }
}

// A selected item is ignored, so clicking it again does not reset the candidate. For a new one the
// flags are set before `ShowItems`, which reads them for the labels.
void StylePartsController::PanelItemHander(StylePanelItemContext& item) {
    if (item.Source == static_cast<int>(CategoryTypes::exhaust) || item.IsSelected.Get() || !context) return;
    for (const auto& other : context->PanelItems) other->IsSelected = false;
    item.IsSelected = true;
    PanelItemHandler(item.Source);
    ShowItems();
}

std::vector<engine::GameObject*> StylePartsController::Markers() const {
    std::vector<engine::GameObject*> markers;
    if (!previewParent) return markers;
    for (engine::GameObject* child : previewParent->children())
        if (!child->IsPendingDestroy()) markers.push_back(child);
    return markers;
}

// Indices outside the markers are ignored, so callers may pass the -1 that stands for no
// selection.
void StylePartsController::Mark(int index, bool full) {
    const auto markers = Markers();
    if (index < 0 || index >= static_cast<int>(markers.size())) return;
    engine::GameObject* marker = markers[static_cast<std::size_t>(index)];
    const float scale = full ? 1 : 0.8f;
    marker->transform().localScale = {scale, scale, scale};
    if (ui::Text* text = ui::LabelOf(*marker)) {
        const auto& id = previewItems[static_cast<std::size_t>(index)];
        // The number is the place in the list counted from 1. Where the first candidate is the
        // empty one, the first real part is therefore labelled 2.
        text->text = (id ? LocalizationManager::Get("style_part_choice", {std::to_string(index + 1)})
                         : LocalizationManager::Get("style_part_none")) +
                     (full ? " <b>(chosen)</b>" : "");
    }
}

void StylePartsController::PanelItemHandler(int category) {
    // Choosing the active category again would rebuild the same list and lose the current
    // position.
    if (!context || category == context->ActiveItemIndex.Get()) return;
    context->ActiveItemIndex = category;
    previewItemIndex = -1;
    previewItems.clear();
    if (previewParent)
        for (engine::GameObject* child : previewParent->children()) engine::Engine::Current().Destroy(*child);
    const auto type = static_cast<ExternalPartType>(category);
    // Opening a category is enough to add an empty part entry to a record that lacks one.
    const DataModel::ExternalPartData* part = currentCarData ? StyleMaterialUtils::EnsurePart(*currentCarData, type) : nullptr;
    const std::optional<std::string> current = part ? part->PartId : std::nullopt;
    // A missing id and an empty string both count as no part installed.
    const bool currentEmpty = !current || current->empty();
    // The empty candidate goes in before the configured ones, so it has index 0 where it is
    // offered.
    if (std::find(canBeNullTypes.begin(), canBeNullTypes.end(), type) != canBeNullTypes.end()) previewItems.push_back(std::nullopt);
    for (const ExternalPartConfig* row : Rows(NameOf(category))) previewItems.push_back(row->id);
    for (std::size_t i = 0; i < previewItems.size(); ++i) {
        if (previewParent) {
            ui::Image& marker = ui::AddImage(*previewParent, "Marker" + std::to_string(i), false);
            ui::AddLabel(marker.gameObject(), "Label");
        }
        const bool full = previewItems[i] ? previewItems[i] == current : currentEmpty;
        // With candidates [none, a, b] and b installed, the index becomes 2. An installed id that
        // is not configured matches nothing and leaves -1. If an id is listed twice, the later one
        // wins.
        if (full) previewItemIndex = static_cast<int>(i);
    }
    // A second pass, because the selected index is final only after all candidates have been
    // compared.
    for (std::size_t i = 0; i < previewItems.size(); ++i) Mark(static_cast<int>(i), static_cast<int>(i) == previewItemIndex);
}

void StylePartsController::NextButtonHandler() {
    const int count = static_cast<int>(previewItems.size());
    if (!context || context->ActiveItemIndex.Get() == 0 || count == 0) return;
    Mark(previewItemIndex, false);
    // From -1 this gives 0, and from the last place it wraps: with 3 candidates, (2 + 1) % 3 is 0.
    previewItemIndex = (previewItemIndex + 1) % count;
    Mark(previewItemIndex, true);
    ApplyPreviewIndexChanges();
}

void StylePartsController::PrevButtonHandler() {
    const int count = static_cast<int>(previewItems.size());
    if (!context || context->ActiveItemIndex.Get() == 0 || count == 0) return;
    Mark(previewItemIndex, false);
    // Both -1 and 0 lead to -1 here and so to the last candidate: with 3 candidates, -1 + 3 is 2.
    int index = std::max(previewItemIndex, 0) - 1;
    if (index < 0) index += count;
    previewItemIndex = index;
    Mark(previewItemIndex, true);
    ApplyPreviewIndexChanges();
}

void StylePartsController::ApplyPreviewIndexChanges() {
    if (!context || !currentCarData || previewItemIndex < 0 || previewItemIndex >= static_cast<int>(previewItems.size())) return;
    const auto type = static_cast<ExternalPartType>(context->ActiveItemIndex.Get());
    // `EnsurePart` does not return null, so the result is used without a test.
    DataModel::ExternalPartData* part = StyleMaterialUtils::EnsurePart(*currentCarData, type);
    part->PartId = previewItems[static_cast<std::size_t>(previewItemIndex)];
    // The call passes only the type, so the new id has to be in the record beforehand. The event
    // comes last and makes an enabled `StyleScreenController` update the style.
    if (CarPlaceController::IsInstantiated()) CarPlaceController::Instance()->ApplyNewElement(type);
    EventManager::DispatchEvent("CarChangedEvent");
}

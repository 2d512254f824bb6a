/** @file style_parts_controller.h The body-parts screen: front and rear bumper among the configured parts. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "profile/car_data.h"
#include "styling/style_panel_item_context.h"
#include "ui/screen_controller.h"

// Declares the parts screen and the view model it fills. The context holds the category items and
// the active category, while the controller keeps the candidates of that category and the position
// among them. Choosing a category resets both, and stepping changes only the position.
class StylePartsContext : public engine::ui::ViewModel {
public:
    /// The chosen category's value (6 or 7); 0 for none.
    engine::ui::ObservableProperty<int> ActiveItemIndex{this, "ActiveItemIndex", 0};
    std::vector<std::shared_ptr<StylePanelItemContext>> PanelItems;
};

class StylePartsController : public ScreenController {
public:
    // The values are cast directly to `DataModel::ExternalPartType`, so they must stay equal to
    // the numbers there.
    enum class CategoryTypes { bumperF = 6, bumperR = 7, exhaust = 20 };

    engine::Handle<engine::GameObject> previewParent;
    /// Where the category items are shown, one button each.
    engine::Handle<engine::GameObject> panelParent;
    std::shared_ptr<StylePartsContext> context;
    // Shared with whoever opened the screen, so a chosen part changes that same record at once.
    std::shared_ptr<DataModel::CarData> currentCarData;
    // -1 while no candidate matches the installed part.
    int previewItemIndex = -1;
    // In marker order; an empty optional is the choice of no part.
    std::vector<std::optional<std::string>> previewItems;
    // Only the types listed here offer an empty choice; with an empty list, none does.
    std::vector<DataModel::ExternalPartType> canBeNullTypes;

    void Initialize(const std::any& data) override;
    void CreatePanelItems();
    void PanelItemHander(StylePanelItemContext& item);
    void PanelItemHandler(int category);
    void NextButtonHandler();
    void PrevButtonHandler();
    void ApplyPreviewIndexChanges();
    static std::string GetIcon(CategoryTypes) { return "i_add_circle"; }

private:
    void ShowItems();
    void Mark(int index, bool full);
    std::vector<engine::GameObject*> Markers() const;
};

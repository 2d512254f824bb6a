/** @file race_car_selection_controller.h The dialog "RaceCarSelection": one owned car picked from a
 * filtered list. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "race/generation/race_generators.h"
#include "ui/dialog_controller.h"

class CarContext;
namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

class RaceCarSelectionContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<CarContext>> Items;
};

/// Lists the filter's active models as tiles, locks those rated below the demand, preselects the
/// best owned unlocked car and takes the player's pick of an owned one; the opener reads
/// `Selected` after the close.
class RaceCarSelectionController : public DialogController {
public:
    std::shared_ptr<RaceCarSelectionContext> context;
    RaceGenerators::CarFilter filter;
    engine::Handle<engine::ui::ScrollRect> scrollView;
    /// Where the tiles' buttons go; none: no buttons, only the list.
    engine::Handle<engine::GameObject> tilesParent;

    const std::optional<std::string>& Selected() const { return selected_; }

    void Initialize(const RaceGenerators::CarFilter& carFilter);
    /// Closes with true.
    void OnRunBtnHandler() { Close(true); }

private:
    void Fill();
    void OnCarSelected(CarContext& tile);
    void BuildTiles();
    void ShowTiles();

    std::optional<std::string> selected_;
    std::vector<engine::Handle<engine::ui::Text>> tileLabels_;
};

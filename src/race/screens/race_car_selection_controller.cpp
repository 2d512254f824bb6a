/** @file race_car_selection_controller.cpp Filling the car list and taking the player's pick. */
#include "race/screens/race_car_selection_controller.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/extensions.h"
#include "core/utils/string_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "garage/state/car_context.h"
#include "profile/car_data_extensions.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Fills a dialog's list with the cars a filter allows and keeps the id of the one picked.
// Initialize stores the filter and runs Fill, which rebuilds the tile list, preselects a car and
// has BuildTiles make one button per tile. A click goes through the tile's Select and its
// CarSelected event to OnCarSelected, which moves the selection and has ShowTiles rewrite the
// labels. `context->Items` and `tileLabels_` run in parallel by index, so they must be rebuilt
// together.
void RaceCarSelectionController::Initialize(const RaceGenerators::CarFilter& carFilter) {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceCarSelectionContext>();
    // A context of its own stands in when the object offers none, so Fill can use `context`
    // without a check.
    if (!context) context = std::make_shared<RaceCarSelectionContext>();
    filter = carFilter;
    Fill();
}

void RaceCarSelectionController::Fill() {
    context->Items.clear();
    selected_.reset();
    std::size_t k = 0;
    const auto ratingOf = [](const CarContext& tile) {
        const auto car = tile.GetCarData();
        return CarDataExtensions::GetCog(car.get(), false, true);
    };
    if (const auto& config = GlobalData::Configurations) {
        for (const CarConfig& row : config->Cars) {
            // A car needs both an active row and its id in the filter's models; a filter without
            // models gives an empty list.
            if (!row.active || std::find(filter.models.begin(), filter.models.end(), row.id) ==
                                   filter.models.end())
                continue;
            auto tile = std::make_shared<CarContext>(row);
            tile->UpdateProperties();
            // The demand only adds locks and lifts none. With a demand of 400, a car at 399 is
            // locked and one at 400 stays open.
            if (!tile->Locked && tile->Cog < filter.techDemand) tile->Locked = true;
            // The handle is tested before `this` is used, because a tile is shared and may outlive
            // the dialog.
            tile->CarSelected.AddListener(
                [this, self = GetHandle<RaceCarSelectionController>()](CarContext& picked) {
                    if (self) OnCarSelected(picked);
                });
            context->Items.push_back(tile);
            // The tile is already in the list, so `Items[k]` exists even for the first one. The
            // strict comparison keeps the earlier of equals: owned, unlocked cars rated 300, 350
            // and 350 leave `k` at 1.
            if (!tile->Locked && tile->IsClaimed && ratingOf(*context->Items[k]) < ratingOf(*tile))
                k = context->Items.size() - 1;
        }
    }
    if (!context->Items.empty()) {
        CarContext& best = *context->Items[k];
        if (!best.Locked && best.IsClaimed) {
            best.IsSelected = true;
            selected_ = best.Source().id;
        }
        // The scroll waits for the next frame, since the buttons are made only by BuildTiles
        // below. It takes a position counted from one, hence `k` + 1.
        StartRoutine(Extensions::ScrollToElementNextFrame(scrollView, static_cast<int>(k) + 1,
                                                          static_cast<int>(context->Items.size())));
    }
    BuildTiles();
}

void RaceCarSelectionController::OnCarSelected(CarContext& tile) {
    // A tile without car data is ignored, and the earlier pick stays.
    if (!tile.GetCarData()) return;
    selected_ = tile.Source().id;
    for (const auto& item : context->Items) item->IsSelected = item.get() == &tile;
    ShowTiles();
}

void RaceCarSelectionController::BuildTiles() {
    engine::GameObject* parent = tilesParent.Get();
    tileLabels_.clear();
    if (!parent || !context) return;
    for (engine::GameObject* child : parent->children()) engine::Engine::Current().Destroy(*child);
    for (const auto& item : context->Items) {
        engine::ui::Button& button = engine::ui::AddButton(*parent, item->Source().id, "");
        // The button holds the tile weakly, so a click after the list was refilled does nothing
        // instead of keeping an old tile alive.
        std::weak_ptr<CarContext> weak = item;
        button.onClick.AddListener([weak] {
            if (auto tile = weak.lock()) tile->Select();
        });
        engine::ui::Text* label = engine::ui::LabelOf(button.gameObject());
        // A button without a label still gets an empty handle, which keeps the labels' indices in
        // step with the tiles.
        tileLabels_.push_back(label ? label->GetHandle<engine::ui::Text>()
                                    : engine::Handle<engine::ui::Text>{});
    }
    ShowTiles();
}

void RaceCarSelectionController::ShowTiles() {
    if (!context) return;
    for (std::size_t i = 0; i < context->Items.size() && i < tileLabels_.size(); ++i) {
        engine::ui::Text* text = tileLabels_[i].Get();
        if (!text) continue;
        const CarContext& item = *context->Items[i];
        std::string label =
            item.Source().id + " " +
            LocalizationManager::Get("race_car_selection_rating", {std::to_string(item.Cog.Get())});
        // The locked note takes precedence, so a car both locked and not owned reads as locked.
        if (item.Locked)
            label += StringUtils::Prefixed(" ", LocalizationManager::Get("race_car_selection_locked"));
        else if (!item.IsClaimed)
            label += StringUtils::Prefixed(" ", LocalizationManager::Get("race_car_selection_not_owned"));
        if (item.IsSelected) label += StringUtils::Prefixed(" ", LocalizationManager::Get("race_settings_chosen"));
        text->text = label;
    }
}

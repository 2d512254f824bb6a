/** @file championship_car_selection_extended_dialog_controller.cpp The two-panel car selection: owned cars by cog falling, the others by cog rising. */
#include "competition/chain/championship_car_selection_extended_dialog_controller.h"

#include <algorithm>

#include "competition/chain/championship_car_item_controller.h"
#include "competition/chain/entry_chain_rules.h"
#include "engine/ui/rect_transform.h"
#include "garage/panels/tech_info_panel.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

// A missing object or RectTransform counts as 0, so it adds nothing to the sums below.
float Height(const engine::GameObject* object) {
    const auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect ? rect->size().y : 0;
}

void SetHeight(engine::GameObject* object, float height) {
    auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // Only the height changes; the width part of the size delta is written back as it was.
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

/// The title's height plus the items'.
void FitPanel(engine::GameObject* panel, const engine::GameObject* title,
              const std::vector<engine::Handle<ChampionshipCarItemController>>& items) {
    // Items are stacked one below the other: a title of 40 and three items of 100 give 340. Items
    // already gone are left out.
    float height = Height(title);
    for (const auto& item : items)
        if (item) height += Height(&item->gameObject());
    SetHeight(panel, height);
}

}  // namespace

// A run still in progress is stopped first, or two routines would append to the same item lists.
// The list is therefore not complete when this returns.
void ChampionshipCarSelectionExtendedDialogController::FilterCars() {
    StopRoutine(filter_);
    filter_ = StartRoutine(FilterAndShowCars());
}

// Works in two stages over several frames: the owned cars are filled, fitted and made usable
// first, then the others follow.
engine::Routine ChampionshipCarSelectionExtendedDialogController::FilterAndShowCars() {
    std::vector<EntryChainRules::OfferedCar> owned, others;
    if (const auto& configs = GlobalData::Configurations; configs && GlobalData::UserProfile) {
        owned = EntryChainRules::OwnedCars(*configs, config, *GlobalData::UserProfile);
        others = EntryChainRules::OtherCars(*configs, config, *GlobalData::UserProfile);
    }
    // The highest cog leads. Being stable, the sort keeps equal cogs in the order they came: 300,
    // 420, 300 becomes 420, 300, 300 with the first 300 still ahead.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a.cogBase > b.cogBase; });
    EntryChainRules::SortForList(others);

    if (auto* object = alert.Get()) object->SetActive(owned.empty() && others.empty());
    if (auto* panel = ownedPanel.Get()) panel->SetActive(!owned.empty());
    // Hidden until the owned panel has its final height.
    if (auto* panel = otherPanel.Get()) panel->SetActive(false);
    ClearChildren(ownedContainer.Get());
    ClearChildren(otherContainer.Get());
    ownedItems.clear();
    otherItems.clear();
    items.clear();

    co_yield Fill(owned, ownedContainer, &ownedItems);
    FitPanel(ownedPanel.Get(), ownedTitle.Get(), ownedItems);
    // The front item has the highest cog. Its handle is tested because frames have passed since it
    // was made.
    if (!ownedItems.empty() && ownedItems.front()) ownedItems.front()->Select();
    // If no car is owned, `items` is still empty here and both buttons stay hidden until the
    // second stage.
    UpdateButtons();
    if (auto* panel = otherPanel.Get()) panel->SetActive(!others.empty());
    co_yield nullptr;

    co_yield Fill(others, otherContainer, &otherItems);
    FitPanel(otherPanel.Get(), otherTitle.Get(), otherItems);
    // The other panel supplies the selection only when there are no owned items.
    if (ownedItems.empty() && !otherItems.empty() && otherItems.front()) {
        otherItems.front()->Select();
        UpdateButtons();
    }
    // Possible only now, as both panels must have been fitted before their heights are added.
    SetHeight(scrollContent.Get(), Height(ownedPanel.Get()) + kPanelsGap + Height(otherPanel.Get()));
}

// Cars and container are taken by value because they must last across the pauses; `into` points at
// a member list of the dialog.
engine::Routine ChampionshipCarSelectionExtendedDialogController::Fill(
    std::vector<EntryChainRules::OfferedCar> cars, engine::Handle<engine::GameObject> container,
    std::vector<engine::Handle<ChampionshipCarItemController>>* into) {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Spreads the creation over frames. Were the limit 4, pauses would fall before items 4 and
        // 8, and none before item 0.
        if (i > 0 && i % kItemsPerFrame == 0) co_yield nullptr;
        // Looked up anew for each car, as the container may vanish during a pause; the filling
        // then ends early.
        engine::GameObject* parent = container.Get();
        if (!parent) co_return;
        if (auto* item = MakeItem(*parent, cars[i].car)) {
            into->push_back(item->GetHandle<ChampionshipCarItemController>());
            // `items` gathers both panels, which lets the buttons and the inherited code treat
            // them as one list.
            items.push_back(into->back());
        }
    }
    co_yield nullptr;
}

// Also reached from the inherited click handler, so the tech panel follows each newly selected
// car.
void ChampionshipCarSelectionExtendedDialogController::UpdateButtons() {
    bool any = false;
    for (const auto& item : items) any = any || item;
    ShowNextOrFindCar(any);
    TechInfoPanel* panel = techPanel.Get();
    if (!panel) return;
    const ChampionshipCarItemController* selected = ChampionshipCarItemController::selectedCurrent.Get();
    panel->gameObject().SetActive(any && selected && selected->carData);
    if (!any || !selected || !selected->carData) return;
    // The cards are removed from a copy: clearing them on `carData` itself would strip the car
    // that `OnClickNext` hands on. The panel thus shows the car with empty slots, as the
    // preparation begins.
    DataModel::CarData empty = DataModel::CarData::Copy(*selected->carData);
    empty.UpgradeCards.fill(std::nullopt);
    panel->UpdateContext(empty);
}

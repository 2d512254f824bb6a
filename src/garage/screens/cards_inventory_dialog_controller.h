/** @file cards_inventory_dialog_controller.h The dialog "CardsInventory": every owned upgrade card in sections, the selected one in the card panel beside them. */
#pragma once

#include <string>
#include <vector>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/rect_transform.h"
#include "profile/car_card_data.h"
#include "ui/dialog_controller.h"

class CardInfoPanel;
class SelectableItemContainer;

/// Sections in a fixed order: ready to upgrade, then engine, nitro, gearbox, tyre, steering and
/// special. The list is built `cardsPerFrame` cards a frame and rebuilt after each upgrade in the
/// panel, keeping the selected card selected (in the ready section while it is ready).
class CardsInventoryDialogController : public DialogController {
public:
    struct Section {
        engine::Handle<engine::ui::RectTransform> block, title, parent;
    };

    engine::Handle<CardInfoPanel> infoPanel;
    int cardsPerFrame = 6;
    engine::Handle<engine::ui::RectTransform> scrollerTransform;
    /// The template path of one item: a `SelectableItemContainer` with a `CardPartContainer` inside.
    std::string cardItemTemplate;
    Section upgrade, engine, nitro, gearbox, tyre, steering, special;
    std::string selectedUpgradedCard;
    std::vector<engine::Handle<SelectableItemContainer>> allItems;

    /// Stops every routine of the dialog and rebuilds the list.
    void UpdateInventory();
    void SelectCard(SelectableItemContainer& item);
    void OnHome();
    /// The dialog and its item, in place of the stand-in.
    static void RegisterTemplate();
    /// The rebuild is running.
    bool IsBuilding() const { return building_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RefreshInventory();
    engine::Routine CreateCards(std::vector<DataModel::CarCardData*> source, engine::ui::RectTransform* parent, bool isUpgradeList);
    engine::Routine HomeRoutine();
    void ClearItems();
    void OnCloseAllDialogs(Events::Event& e);
    bool building_ = false;
};

/** @file championship_car_selection_extended_dialog_controller.h The dialog "ChampionshipCarSelectionExtended": the owned cars an event admits above the others, with the technical panel. */
#pragma once

#include <vector>

#include "competition/chain/championship_car_selection_dialog_controller.h"
#include "competition/chain/entry_chain_rules.h"

class TechInfoPanel;

/// Items come three a frame; a panel's height is its title's plus its items' (the engine has no
/// layout pass). The championship start leaves this form open.
class ChampionshipCarSelectionExtendedDialogController : public ChampionshipCarSelectionDialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/ChampionshipCarSelectionExtended";
    static constexpr int kItemsPerFrame = 3;
    static constexpr float kPanelsGap = 20;

    engine::Handle<engine::GameObject> ownedPanel, ownedTitle, ownedContainer, otherPanel, otherTitle, otherContainer,
        scrollContent;
    engine::Handle<TechInfoPanel> techPanel;
    std::vector<engine::Handle<ChampionshipCarItemController>> ownedItems, otherItems;

    void FilterCars() override;
    void UpdateButtons() override;
    bool IsListForm() const override { return false; }
    engine::Routine FilterAndShowCars();

private:
    /// Items under the container, three a frame, then a frame for the last ones.
    engine::Routine Fill(std::vector<EntryChainRules::OfferedCar> cars, engine::Handle<engine::GameObject> container,
                         std::vector<engine::Handle<ChampionshipCarItemController>>* into);
    engine::RoutineId filter_;
};

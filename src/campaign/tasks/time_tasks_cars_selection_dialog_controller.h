/** @file time_tasks_cars_selection_dialog_controller.h The dialog "TimeTasksCarsSelection": the cars sent on one time task. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/contract_car_item_context.h"
#include "engine/asset.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "garage/state/car_context.h"
#include "profile/economy_data.h"
#include "ui/dialog_controller.h"

// Holds what the dialog shows and edits while cars are picked for one time task: a view model for
// the bound values and a controller for the choice. Both point to the same record without owning
// it, so it must stay alive while the dialog uses it. Initialize has to come first, as it sets the
// record, the working choice and the context.
class TimeTasksCarsSelectionDialogContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<CarContext>> Cars;
    std::vector<std::shared_ptr<ContractCarItemContext>> TimeTasksCars;
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<int> CogCars{this, "CogCars", 0};
    engine::ui::ObservableProperty<int> CogRequired{this, "CogRequired", 0};
    engine::ui::ObservableProperty<std::string> RequiredText{this, "RequiredText"};
    engine::ui::ObservableProperty<bool> IsShowStartButton{this, "IsShowStartButton", false};

    void SetSource(DataModel::TimeTasksData* record) { source = record; }
    void Update();
    int GetCarsCOG() const;

    // Set through SetSource; while it is null, Update leaves the bound values as they are.
    DataModel::TimeTasksData* source = nullptr;
};

class TimeTasksCarsSelectionDialogController : public DialogController {
public:
    // Stays null when the template carries no such context; a start then just closes the dialog
    // with false.
    std::shared_ptr<TimeTasksCarsSelectionDialogContext> context;
    DataModel::TimeTasksData* source = nullptr;
    // Ids of the cars chosen so far, copied from the record at the beginning and written back only
    // by a successful start.
    std::vector<std::string> cars;
    /// Where the pick list and the chosen tiles are drawn.
    engine::Handle<engine::GameObject> carsParent, chosenParent;

    void Initialize(DataModel::TimeTasksData* record);
    void UpdateTimeTasksCarList();
    void UpdateCarList();
    void OnCarSelected(CarContext& car);
    void OnCarDeselected(ContractCarItemContext& tile);
    void OnClickStart();
    void UpdateContext();

protected:
    void Update() override;

private:
    void Refresh();
    void Draw();
};

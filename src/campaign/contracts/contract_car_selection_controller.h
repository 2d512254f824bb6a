/** @file contract_car_selection_controller.h The dialog "ContractCarSelection": the cars of one contract, its run and its update. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/contract_car_item_context.h"
#include "config/task_records.h"
#include "engine/asset.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "garage/state/car_context.h"
#include "ui/dialog_controller.h"

namespace DataModel {
struct ContractData;
}

class ContractCarSelectionContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<ContractCarItemContext>> ContractCars;
    std::vector<std::shared_ptr<CarContext>> Cars;
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
    engine::ui::ObservableProperty<std::string> MoneyPerHour{this, "MoneyPerHour"};
    engine::ui::ObservableProperty<std::string> SumPerHour{this, "SumPerHour"};
    engine::ui::ObservableProperty<bool> CanRun{this, "CanRun", false};
    engine::ui::ObservableProperty<bool> IsRunning{this, "IsRunning", false};
    /// Run is offered for a free contract with a car picked; Update while it runs and is not over.
    engine::ui::ObservableProperty<bool> IsShowRun{this, "IsShowRun", false};
    engine::ui::ObservableProperty<bool> IsShowUpdate{this, "IsShowUpdate", false};
};

class ContractCarSelectionController : public DialogController {
public:
    ContractsConfig config;
    std::vector<std::string> carIds;
    std::shared_ptr<ContractCarSelectionContext> context;
    /// Where the terminal draws the slots and the list.
    engine::Handle<engine::GameObject> slotsParent, carsParent;

    void Initialize(const ContractsConfig& _config);
    /// The running record of the row, or none.
    DataModel::ContractData* contractData() const;

    void OnCarSelected(CarContext& car);
    void OnCarDeselected(ContractCarItemContext& slot);
    /// Starts the contract with the cars picked and closes with true.
    void OnRunBtnHandler();
    /// Banks the earnings of the cars so far, takes the cars picked and closes with true; only
    /// while the contract runs and is not over.
    void OnUpdateBtnHandler();
    void OnBackBtnHandler() { Close(false); }

protected:
    void Update() override;

private:
    void Refresh();
    void BuildSlots();
    void BuildList();
    void UpdateValues();
    void Draw();
    bool IsOver() const;
};

/** @file contracts_controller.h The screen "Contracts": every contract, started, changed and taken from here. */
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "campaign/contracts/contract_item_context.h"
#include "config/task_records.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "ui/screen_controller.h"

class ContractsContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<ContractItemContext>> Items;
};

class ContractsController : public ScreenController {
public:
    static constexpr const char* kItemTemplate = "Ui/Elements/ContractItem";

    std::shared_ptr<ContractsContext> context;
    /// Where the items are drawn.
    engine::Handle<engine::GameObject> itemsParent;

    /// The data is not used.
    void Initialize(const std::any& _data) override;
    /// One item per row of the table, in order.
    void BuildItems();
    void UpdateTimeValues();

    void OnStartBtnHandler(ContractItemContext& item);
    void OnSettingsBtnHandler(ContractItemContext& item);
    /// Pays the earnings up to the end, frees the contract and shows what was paid.
    void OnTakeBtnHandler(ContractItemContext& item);
    void OnBackBtnHandler();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Show();
    engine::Routine SelectCars(ContractsConfig row);
    engine::Routine Back();
    void DrawItems();
    bool leaving_ = false;
};

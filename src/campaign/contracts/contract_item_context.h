/** @file contract_item_context.h One contract of the contracts screen: its loot, its cars and, while it runs, its earnings and time. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/contract_car_item_context.h"
#include "config/task_records.h"
#include "core/date_time.h"
#include "engine/asset.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "profile/resource_item.h"

class ContractsController;
namespace DataModel {
struct ContractData;
}

class ContractItemContext : public engine::ui::ViewModel {
public:
    ContractItemContext(engine::Handle<ContractsController> controller, ContractsConfig config);

    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
    engine::ui::ObservableProperty<std::string> MoneyPerHour{this, "MoneyPerHour"};
    /// The localised name of the resource paid, the terminal's stand-in for its icon.
    engine::ui::ObservableProperty<std::string> LootName{this, "LootName"};
    engine::ui::ObservableProperty<bool> IsRunning{this, "IsRunning", false};
    std::vector<std::shared_ptr<ContractCarItemContext>> ContractCars;
    engine::ui::ObservableProperty<std::string> AllCarsMoneyPerHour{this, "AllCarsMoneyPerHour"};
    engine::ui::ObservableProperty<std::string> TotalSum{this, "TotalSum"};
    engine::ui::ObservableProperty<std::string> TimeLeft{this, "TimeLeft"};
    engine::ui::ObservableProperty<bool> TimeIsOver{this, "TimeIsOver", false};
    /// Running and not over: its cars may still be changed.
    engine::ui::ObservableProperty<bool> IsChangeable{this, "IsChangeable", false};

    engine::ui::Command StartBtn{this, "OnStartBtnHandler", [this] { OnStartBtnHandler(); }};
    engine::ui::Command SettingsBtn{this, "OnSettingsBtnHandler", [this] { OnSettingsBtnHandler(); }};
    engine::ui::Command TakeBtn{this, "OnTakeBtnHandler", [this] { OnTakeBtnHandler(); }};

    const ContractsConfig config;
    DataModel::Constants::ResourceItem loot;

    /// The running record of this contract in the profile, or none.
    DataModel::ContractData* Data() const;
    /// The rate of the filled slots among the first as many as the contract has cars.
    int Rate() const;
    void UpdateTimeValues(DateTime now);

    void OnStartBtnHandler();
    void OnSettingsBtnHandler();
    void OnTakeBtnHandler();

private:
    engine::Handle<ContractsController> controller_;
};

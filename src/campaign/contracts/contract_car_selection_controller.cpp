/** @file contract_car_selection_controller.cpp The slots, the pick list and the run and update of a contract. */
#include "campaign/contracts/contract_car_selection_controller.h"

#include <algorithm>
#include <set>

#include "campaign/contracts/contracts_utils.h"
#include "campaign/tasks/task_car_buttons.h"
#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "core/scene_object_extensions.h"
#include "economy/dialog_back_key.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "profile/economy_data.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Runs the dialog in which the player picks the cars for one contract, then starts it or changes
// its cars. Picks are edited in a local list of ids, and each change rebuilds the slots, the pick
// list, the shown values and the drawn buttons from that list and the profile. The profile's
// record is written only by the run and update handlers, so going back drops the edits. Initialize
// must come first, because the record is looked up by the id in the stored configuration.
void ContractCarSelectionController::Initialize(const ContractsConfig& _config) {
    config = _config;
    const DataModel::ContractData* data = contractData();
    // A copy of the record's cars, so tapping tiles does not touch the running contract; a
    // contract without a record starts with no picks.
    carIds = data ? data->carIds : std::vector<std::string>{};
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<ContractCarSelectionContext>();
    if (!context) {
        Console::Error("[ContractCarSelectionController] the dialog's template carries no ContractCarSelectionContext");
        // An unbound context lets the rest of the dialog work without null checks at each use.
        context = std::make_shared<ContractCarSelectionContext>();
    }
    Refresh();
}

DataModel::ContractData* ContractCarSelectionController::contractData() const {
    auto* profile = GlobalData::Profile();
    return profile ? ContractsUtils::FindRunning(*profile, config.id) : nullptr;
}

// False when the contract has no record, so a caller that needs "running and not over" must test
// for the record too. A remaining time of exactly zero counts as over.
bool ContractCarSelectionController::IsOver() const {
    const DataModel::ContractData* data = contractData();
    return data && (ContractsUtils::End(*data, config) - GameDateTime::UtcNow()).Ticks <= 0;
}

// The order matters: the values are summed from the slots just built, and drawing reads both
// finished lists.
void ContractCarSelectionController::Refresh() {
    if (!context) return;
    BuildSlots();
    BuildList();
    UpdateValues();
    Draw();
}

void ContractCarSelectionController::BuildSlots() {
    context->ContractCars.clear();
    const auto& user = GlobalData::UserProfile;
    const std::size_t owned = user ? user->Cars.size() : 0;
    const auto self = GetHandle<ContractCarSelectionController>();
    // There is one slot for each entry in the garage, the picked ids first and "+" tiles after
    // them. With five cars owned and two picked, slots 0 and 1 are filled and slots 2 to 4 are
    // empty.
    for (std::size_t i = 0; i < owned; ++i) {
        try {
            auto slot = std::make_shared<ContractCarItemContext>(i < carIds.size() ? carIds[i] : "");
            // The listener holds a handle and tests it, so a tap that arrives after the dialog is
            // gone does nothing.
            slot->clicked.AddListener([self](ContractCarItemContext& s) {
                if (self) self->OnCarDeselected(s);
            });
            context->ContractCars.push_back(slot);
        } catch (const ContractCarItemError&) {
            // The slot has shown its error; the others are still made.
        }
    }
}

void ContractCarSelectionController::BuildList() {
    context->Cars.clear();
    const auto& user = GlobalData::UserProfile;
    const auto* profile = GlobalData::Profile();
    const auto& configs = GlobalData::Configurations;
    if (!user || !profile || !configs) return;
    std::set<std::string> busy;
    // This contract's own record is left out, so a car removed from its slots can be picked again
    // before the update.
    for (const auto& other : profile->Contracts)
        if (other.contractId != config.id) busy.insert(other.carIds.begin(), other.carIds.end());
    std::vector<std::shared_ptr<CarContext>> list;
    const auto self = GetHandle<ContractCarSelectionController>();
    for (const auto& row : configs->Cars) {
        if (row.active < 1 || ConfigurationsExtensions::IsEventCar(row)) continue;
        std::shared_ptr<DataModel::CarData> owned;
        bool ownedBusy = false;
        for (const auto& car : user->Cars) {
            // The scan does not stop at the first match, because a later car of the same model may
            // be the one working on another contract.
            if (!car || car->Model.value_or("") != row.id) continue;
            if (!owned) owned = car;
            if (busy.count(car->Id)) ownedBusy = true;
        }
        // One busy car hides the whole model: with two cars of a model and one of them on another
        // contract, the list shows neither.
        if (ownedBusy) continue;
        auto entry = std::make_shared<CarContext>(row);
        entry->UpdateProperties();
        if (!owned) entry->Locked = true;
        entry->CarSelected.AddListener([self](CarContext& car) {
            if (self) self->OnCarSelected(car);
        });
        if (entry->Locked) {
            list.push_back(entry);
        } else {
            const auto data = entry->GetCarData();
            // Unlocked cars go to the front and locked ones to the back. Rows A unlocked, B
            // locked, C unlocked give C, A, B, so the unlocked cars end up in reverse
            // configuration order. Cars already picked are left out.
            if (data && std::find(carIds.begin(), carIds.end(), data->Id) == carIds.end()) list.insert(list.begin(), entry);
        }
    }
    context->Cars = std::move(list);
}

void ContractCarSelectionController::UpdateValues() {
    const auto loot = ContractsUtils::ParseLoot(config);
    std::vector<std::string> filled;
    // Only slots that were built and filled count, so the shown rate follows the picks on screen,
    // including those not yet saved.
    for (const auto& slot : context->ContractCars)
        if (slot->IsBusy) filled.push_back(slot->carId);
    context->SumPerHour = std::to_string(ContractsUtils::Rate(filled, loot.Amount));
    context->Icon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {config.icon});
    context->Title = LocalizationManager::Get(config.title);
    context->Description = LocalizationManager::Get(config.description);
    context->MoneyPerHour = std::to_string(loot.Amount);
    context->CanRun = !carIds.empty();
    context->IsRunning = contractData() != nullptr;
    // Reads back the two flags set just above, so they must be assigned first. Two cars picked and
    // no record offers run; once a record exists, run is hidden and update depends on the time
    // left.
    context->IsShowRun = context->CanRun && !context->IsRunning;
    context->IsShowUpdate = context->IsRunning && !IsOver();
}

void ContractCarSelectionController::OnCarSelected(CarContext& car) {
    if (!car.IsClaimed || car.Locked) return;
    const auto data = car.GetCarData();
    // An id already picked is ignored, which keeps each car from being added twice and counted
    // twice in the rate.
    if (!data || std::find(carIds.begin(), carIds.end(), data->Id) != carIds.end()) return;
    carIds.push_back(data->Id);
    Refresh();
}

void ContractCarSelectionController::OnCarDeselected(ContractCarItemContext& slot) {
    if (!slot.IsBusy) return;
    auto it = std::find(carIds.begin(), carIds.end(), slot.carId);
    if (it == carIds.end()) return;
    carIds.erase(it);
    Refresh();
}

void ContractCarSelectionController::OnRunBtnHandler() {
    auto* profile = GlobalData::Profile();
    // An existing record blocks a second one for the same contract, and an empty pick never starts
    // a job.
    if (!profile || carIds.empty() || contractData()) return;
    const DateTime now = GameDateTime::UtcNow();
    profile->Contracts.push_back({config.id, now, now, carIds, 0});
    Close(true);
}

void ContractCarSelectionController::OnUpdateBtnHandler() {
    DataModel::ContractData* data = contractData();
    // The dialog may stay open past the end: the earnings up to it are the take's.
    if (!data || IsOver()) return;
    const DateTime now = GameDateTime::UtcNow();
    // The rate uses the record's old cars and must be taken before they are replaced below;
    // otherwise the new cars would be paid for time the old ones worked.
    const int rate = ContractsUtils::Rate(data->carIds, ContractsUtils::ParseLoot(config).Amount);
    data->sum = ContractsUtils::EarningsAt(*data, rate, now);
    data->LastUpdateTime = now;
    data->carIds = carIds;
    Close(true);
}

void ContractCarSelectionController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnBackBtnHandler();
    // The end can pass while the dialog is open without any tap to cause a refresh, so the button
    // is withdrawn here. Once the flag is false the time is no longer checked.
    if (context && context->IsShowUpdate && IsOver()) context->IsShowUpdate = false;
}

void ContractCarSelectionController::Draw() {
    const auto self = GetHandle<ContractCarSelectionController>();
    TaskCarButtons::DrawTiles(slotsParent.Get(), context->ContractCars);
    engine::GameObject* parent = carsParent.Get();
    if (!parent) return;
    // Old buttons are removed first, as each refresh draws the whole list again.
    SceneObjectExtensions::DestroyChildren(parent);
    for (const auto& car : context->Cars) {
        const std::string model = car->Source().id;
        const std::string name = LocalizationManager::Get("car_" + model);
        if (car->Locked) {
            engine::ui::AddLabel(*parent, model, name + "  " + LocalizationManager::Get("contracts_car_locked"));
            continue;
        }
        auto& button = engine::ui::AddButton(*parent, model, name + "  " + std::to_string(car->Cog.Get()));
        // The button does not keep the entry alive, since the list is replaced on each refresh.
        // The lock holds the entry until Select returns.
        std::weak_ptr<CarContext> weak = car;
        button.onClick.AddListener([weak] {
            if (auto c = weak.lock()) c->Select();
        });
    }
}

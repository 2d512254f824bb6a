/** @file contract_item_context.cpp A contract's slots, its time values and its buttons handed to the screen. */
#include "campaign/contracts/contract_item_context.h"

#include <algorithm>

#include "campaign/contracts/contracts_controller.h"
#include "campaign/contracts/contracts_utils.h"
#include "core/resources_manager.h"
#include "profile/economy_data.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

// Presents one contract as a bindable item: its texts and reward, a slot for each car in the
// garage and, while it runs, its earnings and time left. The constructor fills the fixed part and
// the slots once, while UpdateTimeValues must be called again with the current time to move the
// rest. Both read the running record from the profile. Button presses are passed to the contracts
// screen, which does the work.
ContractItemContext::ContractItemContext(engine::Handle<ContractsController> controller, ContractsConfig _config)
    : config(std::move(_config)), controller_(controller) {
    loot = ContractsUtils::ParseLoot(config);
    const DataModel::ContractData* data = Data();
    const auto& user = GlobalData::UserProfile;
    const std::size_t owned = user ? user->Cars.size() : 0;
    for (std::size_t i = 0; i < owned; ++i) {
        try {
            ContractCars.push_back(std::make_shared<ContractCarItemContext>(data && i < data->carIds.size() ? data->carIds[i] : ""));
        } catch (const ContractCarItemError&) {
            // The slot has shown its error; the others are still made.
        }
    }
    IsRunning = data != nullptr;
    MoneyPerHour = std::to_string(loot.Amount);
    LootName = LocalizationManager::Get(loot.Id);
    Icon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {config.icon});
    Title = LocalizationManager::Get(config.title);
    Description = LocalizationManager::Get(config.description);
}

// Looked up on each call instead of being stored, so a record added or removed since the last call
// is noticed.
DataModel::ContractData* ContractItemContext::Data() const {
    auto* profile = GlobalData::Profile();
    return profile ? ContractsUtils::FindRunning(*profile, config.id) : nullptr;
}

int ContractItemContext::Rate() const {
    const DataModel::ContractData* data = Data();
    // The record's cars, not the slots: a slot whose car is gone is dropped and shifts the others.
    return data ? ContractsUtils::Rate(data->carIds, loot.Amount) : 0;
}

void ContractItemContext::UpdateTimeValues(DateTime now) {
    const DataModel::ContractData* data = Data();
    // Without a record the time values keep what they last held.
    if (!data) return;
    const int rate = Rate();
    const DateTime end = ContractsUtils::End(*data, config);
    // Earnings stop at the end of the contract: if it ended at 12:00 and now is 13:00, the sum is
    // worked out for 12:00, while the time left is computed from minus one hour.
    TotalSum = std::to_string(ContractsUtils::EarningsAt(*data, rate, std::min(now, end)));
    TimeLeft = ContractsUtils::TimeLeftText(end - now);
    AllCarsMoneyPerHour = std::to_string(rate);
    TimeIsOver = (end - now).Ticks <= 0;
    // Reads the flag set on the line above, so the two are always opposite after an update.
    IsChangeable = !TimeIsOver;
}

void ContractItemContext::OnStartBtnHandler() {
    // The handle yields null once the screen is gone, and the press is then ignored.
    if (auto* screen = controller_.Get()) screen->OnStartBtnHandler(*this);
}

void ContractItemContext::OnSettingsBtnHandler() {
    if (auto* screen = controller_.Get()) screen->OnSettingsBtnHandler(*this);
}

void ContractItemContext::OnTakeBtnHandler() {
    if (auto* screen = controller_.Get()) screen->OnTakeBtnHandler(*this);
}

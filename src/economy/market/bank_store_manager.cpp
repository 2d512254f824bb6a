/** @file bank_store_manager.cpp Bank grants and the store's answers. */
#include "economy/market/bank_store_manager.h"

#include <charconv>
#include <vector>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "platform/store_service.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "server/network_utils.h"
#include "services/log_app_purchase_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/message_dialog_controller.h"
#include "ui/ui_controller.h"

namespace {

// Sells bank items through the platform store and grants their contents. Buy records the requested
// id in pending_ and asks the store, whose reply reaches OnStoreAnswer as an event. A valid
// purchase goes on through OnPurchaseSuccess to AddItem, which changes the profile and tells the
// listeners, and the profile is then saved locally and to the server. Only one request is open at
// a time, and granted_ remembers the transactions already handled.
const BankConfig* Row(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Bank)
        if (row.id == id) return &row;
    return nullptr;
}

// The price text as a decimal number; 0 for one that is not.
double DefaultPrice(const BankConfig& row) {
    double price = 0;
    const char* end = row.priceDefault.data() + row.priceDefault.size();
    const auto [at, error] = std::from_chars(row.priceDefault.data(), end, price);
    // The whole text has to be a number: "4.99" gives 4.99, while "4.99 USD", an empty text and a
    // negative price all give 0.
    return error == std::errc() && at == end && price >= 0 ? price : 0;
}

}  // namespace

// Every call that finds its row and a profile grants again; repeated transactions are filtered out
// in OnStoreAnswer, before this point. False means nothing was changed.
bool BankStoreManager::AddItem(const std::string& id, const std::string& transactionId) {
    const BankConfig* row = Row(id);
    const auto& user = GlobalData::UserProfile;
    if (!row || !user || !user->UserProfileData) {
        Console::Error("[BankStoreManager] bank item " + id + " has no row in Bank; nothing granted");
        return false;
    }
    std::vector<DataModel::Constants::ResourceItem> items;
    if (!row->mainPrize.empty()) ConfigurationsUtils::ParseResource(row->mainPrize, &items);
    for (const auto& item : ConfigurationsUtils::ParseResources(row->otherPrizes)) items.push_back(item);
    UserProfileExtensions::AddResources(*user, items, "iap", "na");
    ++user->UserProfileData->PurchasesAmount;
    user->UserProfileData->LastPurchaseDate = GameDateTime::UtcNow();
    // Sent after the resources and purchase fields are updated, so listeners that reread the
    // profile see the new state.
    MarketPurchaseEvent purchase(id);
    EventManager::DispatchEvent(purchase);
    // The reported price is the row's default in the default currency, not the amount the store
    // charged.
    LogAppPurchaseEvent tracked(PurchasedProduct{DefaultPrice(*row), kDefaultCurrency},
                                {{"transactionID", transactionId}, {"packagename", id}, {"id", row->id}});
    EventManager::DispatchEvent(tracked);
    EventManager::DispatchEvent("SAVE_GAME");
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS)) rewards->Initialize(items);
    return true;
}

void BankStoreManager::OnPurchaseSuccess(const std::string& id, const std::string& transactionId) {
    if (!AddItem(id, transactionId)) return;
    // SaveProfile returns an error text only on failure. It is logged and the server save still
    // follows.
    if (const auto failure = UserProfileExtensions::SaveProfile(GlobalData::UserProfile))
        Console::Error("[BankStoreManager] the profile was not saved after a purchase: " + *failure);
    NetworkUtils::SaveToServer();
}

// Answers are heard only while this component is enabled.
void BankStoreManager::OnEnable() {
    EventManager::AddEventListener(StorePurchaseEvent::ID, Events::EventHandler::Bind(this, &BankStoreManager::OnStoreAnswer));
}

void BankStoreManager::OnDisable() {
    EventManager::RemoveEventListener(StorePurchaseEvent::ID, Events::EventHandler::Bind(this, &BankStoreManager::OnStoreAnswer));
}

void BankStoreManager::Buy(const std::string& id) {
    // A second request is dropped silently until the store has answered the first.
    if (pending_) return;
    const BankConfig* row = Row(id);
    if (!row || !row->isActive) {
        Console::Error("[BankStoreManager] bank item " + id + " is not on sale; nothing asked of the store");
        return;
    }
    auto* store = engine::Engine::Current().FindObjectOfType<StoreService>();
    if (!store) {
        Console::Error("[BankStoreManager] no store service; " + id + " cannot be bought");
        return;
    }
    // Set before the call, because an answer sent from inside Purchase would otherwise match
    // nothing and be ignored.
    pending_ = id;
    store->Purchase(id);
}

void BankStoreManager::OnStoreAnswer(Events::Event& e) {
    const auto& answer = static_cast<StorePurchaseEvent&>(e);
    // An answer for another product leaves pending_ as it is, so the real one can still arrive.
    if (!pending_ || answer.ProductId != *pending_) {
        Console::Warning("[BankStoreManager] store answer for " + answer.ProductId + " that nothing asked for; ignored");
        return;
    }
    // Cleared before the result is looked at, so every outcome, including cancelled and failed,
    // allows a new Buy.
    pending_.reset();
    switch (answer.Result) {
        case StorePurchaseResult::Purchased: {
            const BankConfig* row = Row(answer.ProductId);
            // A transaction id is required because it is the key against double grants: a second
            // answer with the same id stops here.
            if (answer.TransactionId.empty() || granted_.count(answer.TransactionId) || !row || !row->isActive) {
                Console::Warning("[BankStoreManager] purchase of " + answer.ProductId + " (transaction \"" +
                                 answer.TransactionId + "\") is already granted or not on sale; ignored");
                return;
            }
            // Recorded before the grant, so the id is already known while the grant's events and
            // dialogs run.
            granted_.insert(answer.TransactionId);
            OnPurchaseSuccess(answer.ProductId, answer.TransactionId);
            return;
        }
        case StorePurchaseResult::Unavailable:
            if (UiController* ui = UiController::InstanceIfAny())
                if (auto* message = ui->ShowDialog<MessageDialogController>(DialogNameConstants::MESSAGE))
                    message->Initialize(LocalizationManager::Get("store_unavailable"));
            return;
        case StorePurchaseResult::Cancelled:
            Console::Log("[BankStoreManager] purchase of " + answer.ProductId + " cancelled");
            return;
        case StorePurchaseResult::Failed:
            Console::Warning("[BankStoreManager] purchase of " + answer.ProductId + " failed");
            return;
    }
}

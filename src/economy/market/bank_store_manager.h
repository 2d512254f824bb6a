/** @file bank_store_manager.h Granting bank items, and the store requests of the bank's Buy buttons. */
#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/event.h"
#include "core/singleton.h"

/// "MarketPurchase": a bank item was granted.
class MarketPurchaseEvent : public Events::Event {
public:
    static constexpr const char* ID = "MarketPurchase";
    explicit MarketPurchaseEvent(std::string productId) : Event(ID), ProductId(std::move(productId)) {}
    std::string ProductId;
};

/// Only the store's answer to the one pending request, for that product, of an active bank row
/// grants, and once per transaction.
class BankStoreManager : public Singleton<BankStoreManager> {
public:
    /// Credits the row's goods ("iap"), counts the purchase, announces it ("MarketPurchase", then
    /// "LogPurchase" at the row's default price), asks for the save and shows "Rewards". False
    /// (logged) for an id without a row.
    static bool AddItem(const std::string& id, const std::string& transactionId = "");
    /// `AddItem`, then the file saved at once and the server sent a copy.
    static void OnPurchaseSuccess(const std::string& id, const std::string& transactionId = "");
    /// The store stand-in prices nothing: the analytics take the rows' default prices in it.
    static constexpr const char* kDefaultCurrency = "USD";

    /// Asks the store for the bank item; nothing while another request is pending or for an id
    /// without an active row.
    void Buy(const std::string& id);
    const std::optional<std::string>& Pending() const { return pending_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStoreAnswer(Events::Event& e);
    std::optional<std::string> pending_;
    std::set<std::string> granted_;
};

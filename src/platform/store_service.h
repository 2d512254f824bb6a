/** @file store_service.h Stand-in for the device's store of in-app purchases. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/component.h"

enum class StorePurchaseResult { Purchased, Cancelled, Failed, Unavailable };

/// The store's answer to one purchase, "StorePurchase".
class StorePurchaseEvent : public Events::Event {
public:
    static constexpr const char* ID = "StorePurchase";
    StorePurchaseEvent(StorePurchaseResult result, std::string productId, std::string transactionId)
        : Event(ID), Result(result), ProductId(std::move(productId)), TransactionId(std::move(transactionId)) {}
    StorePurchaseResult Result;
    std::string ProductId;
    std::string TransactionId;  ///< set for `Purchased` only
};

/// There is no store on this machine: every purchase is answered on the next frame with
/// `answer`, `Unavailable` as a device without a store would give, unless a test sets another.
/// A `Purchased` answer carries a new transaction id of `transactionPrefix` and a count.
class StoreService : public engine::Component {
public:
    /// What a new stand-in answers; the command line may set it before the game starts.
    static inline StorePurchaseResult deviceAnswer = StorePurchaseResult::Unavailable;
    StorePurchaseResult answer = deviceAnswer;
    std::string transactionPrefix = "stand-in-";

    void Purchase(const std::string& productId);

protected:
    void Update() override;

private:
    struct Pending {
        std::string productId;
        std::int64_t frame;
    };
    std::vector<Pending> pending_;
    int transactions_ = 0;
};

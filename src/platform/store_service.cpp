/** @file store_service.cpp Answering purchases as a device without a store. */
#include "platform/store_service.h"

#include "core/event_manager.h"
#include "engine/time.h"

// Holds each purchase with its frame until `Update` runs in a later one, then dispatches the
// result as an event. `answer` is read at that moment, so a change made after the purchase still
// applies.
void StoreService::Purchase(const std::string& productId) {
    pending_.push_back({productId, engine::Time::FrameCount()});
}

void StoreService::Update() {
    if (pending_.empty()) return;
    const std::int64_t now = engine::Time::FrameCount();
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.frame >= now) return false;
        due.push_back(p);
        return true;
    });
    for (const Pending& p : due) {
        // The count rises for `Purchased` only: after a cancelled purchase, the first successful
        // one still gets number 1.
        const std::string transaction =
            answer == StorePurchaseResult::Purchased ? transactionPrefix + std::to_string(++transactions_) : std::string();
        StorePurchaseEvent event(answer, p.productId, transaction);
        EventManager::DispatchEvent(event);
    }
}

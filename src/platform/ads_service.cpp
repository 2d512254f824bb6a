/** @file ads_service.cpp Answering advertisement requests as a device without ads. */
#include "platform/ads_service.h"

#include "core/event_manager.h"
#include "engine/time.h"

// Turns each ad request event into a queued entry stamped with its frame, and answers it from
// `Update` in a later frame, so the answer is not dispatched inside the request's own dispatch.
// `Awake` and `OnDestroy` bracket the time in which requests are heard.
void AdsService::Awake() {
    EventManager::AddEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &AdsService::OnAds));
}

void AdsService::OnDestroy() {
    EventManager::RemoveEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &AdsService::OnAds));
}

void AdsService::OnAds(Events::Event& e) {
    const auto& request = static_cast<AdsEvent&>(e);
    pending_.push_back({request.Type, request.Placement, request.Source, engine::Time::FrameCount()});
}

void AdsService::Update() {
    if (pending_.empty()) return;
    const std::int64_t now = engine::Time::FrameCount();
    std::vector<Pending> due;
    // Due entries leave `pending_` before the dispatches below, because a handler may ask again
    // and `OnAds` would then grow the vector. A request of frame 10 stays while `now` is 10 and
    // goes at 11.
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.frame >= now) return false;
        due.push_back(p);
        return true;
    });
    for (const Pending& p : due) {
        AdsCallbackEvent callback(answer, p.type, p.placement, p.source);
        EventManager::DispatchEvent(callback);
    }
}

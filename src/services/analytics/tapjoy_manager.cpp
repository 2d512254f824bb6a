/** @file tapjoy_manager.cpp Tapjoy connection results; the stand-in connects at once. */
#include "services/analytics/tapjoy_manager.h"

#include "engine/log.h"
#include "platform/analytics_services.h"

// Records a Tapjoy connection and reports success at once. The subscribed flag must be set before
// OnConnectSuccess, which otherwise ignores the result.
void TapjoyManager::Start() {
    subscribed_ = true;
    platform::AnalyticsServices::Instance().Record("Tapjoy", "Connect");
    engine::Log::Info("[Tapjoy] Connect");
    OnConnectSuccess();
}

// Later results are ignored, but isConnected keeps its last value.
void TapjoyManager::OnDisable() { subscribed_ = false; }

void TapjoyManager::OnConnectSuccess() {
    if (!subscribed_) return;
    isConnected = true;
    engine::Log::Info(std::string("[") + kName + "] connect success");
}

void TapjoyManager::OnConnectFailure() {
    // A failure is only logged; isConnected is left unchanged.
    if (!subscribed_) return;
    engine::Log::Info(std::string("[") + kName + "] connect failure");
}

/** @file analytics_services.cpp Analytics stand-in: calls are kept and logged, never sent. */
#include "platform/analytics_services.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace platform {

AnalyticsServices& AnalyticsServices::Instance() {
    static AnalyticsServices instance;
    return instance;
}

void AnalyticsServices::Record(std::string service, std::string method, nlohmann::ordered_json arguments) {
    // Kept bounded: a long session makes thousands of calls and only recent ones matter.
    if (calls_.size() >= 4096) calls_.erase(calls_.begin(), calls_.begin() + 2048);
    calls_.push_back({std::move(service), std::move(method), std::move(arguments)});
}

std::vector<AnalyticsServices::Call> AnalyticsServices::CallsOf(const std::string& service) const {
    std::vector<Call> of;
    for (const auto& call : calls_)
        if (call.Service == service) of.push_back(call);
    return of;
}

std::string AnalyticsServices::DeviceId() const {
    if (engine::Engine::Exists() && !engine::Engine::Current().device().deviceUniqueIdentifier.empty())
        return engine::Engine::Current().device().deviceUniqueIdentifier;
    return "local-device";
}

}  // namespace platform

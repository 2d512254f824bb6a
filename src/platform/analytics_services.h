/** @file analytics_services.h Stand-in for the outside analytics, attribution and app-event services. */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// None of the services is on this machine: each is initialised at once, every call is kept with
/// its arguments (for tests and the log) and nothing is sent anywhere.
class AnalyticsServices {
public:
    struct Call {
        std::string Service;  ///< "DevToDev", "AppsFlyer", "Facebook", "Orvane", "Tapjoy"
        std::string Method;
        nlohmann::ordered_json Arguments;
    };

    static AnalyticsServices& Instance();

    void Record(std::string service, std::string method, nlohmann::ordered_json arguments = nlohmann::ordered_json::object());
    const std::vector<Call>& Calls() const { return calls_; }
    /// The calls of one service, in order.
    std::vector<Call> CallsOf(const std::string& service) const;
    void Clear() { calls_.clear(); }
    /// The device identifier the services report.
    std::string DeviceId() const;

private:
    std::vector<Call> calls_;
};

}  // namespace platform

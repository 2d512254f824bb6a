/** @file device.h Facts about the device and the application, and runtime permissions. */
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/system_language.h"

namespace engine {

/// How the device reaches the internet, named as the platform names it.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

/// Stand-in values that tests and the command line may set.
struct Device {
    std::string operatingSystem = "Linux";
    std::string applicationVersion = "0.1.0";
    std::string deviceUniqueIdentifier;
    SystemLanguage systemLanguage = SystemLanguage::English;
    /// The current resolution of the screen, and the main display's native width, in pixels.
    int screenWidth = 1920;
    int screenHeight = 1080;
    int nativeDisplayWidth = 1920;
    /// Seconds before the screen dims; negative means never.
    int sleepTimeout = 30;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    static constexpr int kNeverSleep = -1;

    /// Nothing shakes here: tests read how often the game asked.
    void Vibrate() { ++vibrationCount; }
    int vibrationCount = 0;
};

/// Runtime permissions: granted ones are remembered; a request asks the handler, which grants
/// by default (a desktop has no permission prompts).
class Permissions {
public:
    bool HasUserAuthorizedPermission(const std::string& name) const { return granted_.contains(name); }
    void RequestUserPermission(const std::string& name) {
        ++requestCount_;
        if (!onRequest_ || onRequest_(name)) granted_.insert(name);
    }
    void Grant(const std::string& name) { granted_.insert(name); }
    void Revoke(const std::string& name) { granted_.erase(name); }
    /// Decides each request; returns whether it is granted.
    void SetRequestHandler(std::function<bool(const std::string&)> handler) { onRequest_ = std::move(handler); }
    int requestCount() const { return requestCount_; }

private:
    std::set<std::string> granted_;
    std::function<bool(const std::string&)> onRequest_;
    int requestCount_ = 0;
};

}  // namespace engine

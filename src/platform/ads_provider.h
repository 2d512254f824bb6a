/** @file ads_provider.h The calls and callbacks of an ad mediation SDK. */
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdKind { Interstitial, Rewarded };

/// What the SDK reports of one kind of ad; the rewarded kind alone reports displayed, clicked
/// and received reward. Every callback arrives on the main thread.
struct AdCallbacks {
    std::function<void()> loaded;
    std::function<void(int errorCode)> loadFailed;
    std::function<void(int errorCode)> displayFailed;
    std::function<void()> hidden;
    std::function<void()> displayed;
    std::function<void()> clicked;
    std::function<void()> receivedReward;
};

class AdsProvider {
public:
    virtual ~AdsProvider() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    /// `initialized` is called once the SDK is ready; never, on a device without it.
    virtual void Initialize(std::function<void()> initialized) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetCallbacks(AdKind kind, AdCallbacks callbacks) = 0;
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId, const std::string& placement) = 0;
};

}  // namespace platform

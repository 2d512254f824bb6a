/** @file app_lovin_ads_manager.h The one owner of the ad mediation SDK: answers every "Ads" request. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "platform/ads_event.h"
#include "platform/ads_provider.h"

namespace Events {
class Event;
}
class DialogController;

namespace Quillmere::Tarvo::Ads {

/// Initialises the SDK once the game has started, keeps one ad of each kind loading and answers
/// each request with an "AdsCallback". Serves one request at a time: a new request takes over
/// the type, placement and source of every later answer.
class AppLovinAdsManager : public engine::Component {
public:
    AppLovinAdsManager();
    ~AppLovinAdsManager() override;

    /// The SDK it drives; the device's own by default (none here).
    void SetProvider(std::unique_ptr<platform::AdsProvider> provider);
    bool IsInitialized() const { return isInitialized_; }
    int RetryAttempt(platform::AdKind kind) const;

    /// Seconds before the next load after `attempt` failed loads in a row.
    static float RetryDelay(int attempt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShowEventHandler(Events::Event& e);
    void OnAppInitializeCompletedHandler(Events::Event& e);
    void Initialize();
    void OnSdkInitialized();
    void Show(platform::AdKind kind);
    void OnLoaded(platform::AdKind kind);
    void OnLoadFailed(platform::AdKind kind, int errorCode);
    void OnDisplayFailed(platform::AdKind kind, int errorCode);
    void OnRewardReceived();
    void Answer(AdsCallbackEventType type);
    const std::string& Unit(platform::AdKind kind) const;
    int& Retry(platform::AdKind kind);

    std::string maxSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::unique_ptr<platform::AdsProvider> provider_;
    bool isInitialized_ = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    AdsTypes currentAdsType = AdsTypes::Interstitial;
    AdsPlacementTypes currentAdsPlacementType = AdsPlacementTypes::Undefined;
    std::optional<SourceAdvertisingInitiationType> lastAdsEventSource;
    engine::Handle<DialogController> preloader;
};

}  // namespace Quillmere::Tarvo::Ads

using Quillmere::Tarvo::Ads::AppLovinAdsManager;

/** @file app_lovin_ads_manager.cpp Requests, loads, their back-off and the answers. */
#include "services/ads/app_lovin_ads_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/console.h"
#include "core/event_manager.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "platform/ads_network.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

#ifndef NIGHTLANE_ADS_SDK_KEY
// This and the two unit ids below can be defined by the build; the fallbacks let the file compile
// without them.
#define NIGHTLANE_ADS_SDK_KEY ""
#endif
#ifndef NIGHTLANE_ADS_INTERSTITIAL_UNIT
#define NIGHTLANE_ADS_INTERSTITIAL_UNIT ""
#endif
#ifndef NIGHTLANE_ADS_REWARDED_UNIT
#define NIGHTLANE_ADS_REWARDED_UNIT ""
#endif

namespace Quillmere::Tarvo::Ads {

namespace {

using platform::AdKind;

void Log(const std::string& text) { Console::Log("(AppLovinAdsManager) " + text, ConsoleChannelType::Advertising); }

// Both parameters are taken by value because the coroutine outlives the call that made it and
// needs its own copies. Time is added up frame by frame: a 2 second wait at 0.5 seconds a frame
// yields four times, then loads.
engine::Routine LoadAfter(float seconds, std::function<void()> load) {
    float waited = 0;
    while (waited < seconds) {
        co_yield nullptr;
        waited += engine::Time::DeltaTime();
    }
    load();
}

}  // namespace

AppLovinAdsManager::AppLovinAdsManager()
    : maxSdkKey(NIGHTLANE_ADS_SDK_KEY),
      interstitialAdUnitId(NIGHTLANE_ADS_INTERSTITIAL_UNIT),
      rewardedAdUnitId(NIGHTLANE_ADS_REWARDED_UNIT),
      provider_(std::make_unique<platform::AdsNetwork>()) {}

AppLovinAdsManager::~AppLovinAdsManager() = default;

// The key, the callbacks and the first loads go to whichever provider is held during
// initialization, and OnSdkInitialized does its work once. A replacement therefore has to be set
// before that, and must not be null, as provider_ is used without a check.
void AppLovinAdsManager::SetProvider(std::unique_ptr<platform::AdsProvider> provider) { provider_ = std::move(provider); }

int AppLovinAdsManager::RetryAttempt(AdKind kind) const {
    return kind == AdKind::Interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
}

// Doubles with each failure in a row and stops growing at the sixth: attempt 1 waits 2 seconds,
// attempt 3 waits 8, attempt 6 and later 64.
float AppLovinAdsManager::RetryDelay(int attempt) { return std::pow(2.0f, static_cast<float>(std::min(6, attempt))); }

void AppLovinAdsManager::OnEnable() {
    EventManager::AddEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &AppLovinAdsManager::OnShowEventHandler));
    EventManager::AddEventListener("APP_INITIALIZE_COMPLETED",
                                   Events::EventHandler::Bind(this, &AppLovinAdsManager::OnAppInitializeCompletedHandler));
}

// Names the same event and method pairs as OnEnable. Only these listeners come off; the callbacks
// given to the provider stay set.
void AppLovinAdsManager::OnDisable() {
    EventManager::RemoveEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &AppLovinAdsManager::OnShowEventHandler));
    EventManager::RemoveEventListener("APP_INITIALIZE_COMPLETED",
                                      Events::EventHandler::Bind(this, &AppLovinAdsManager::OnAppInitializeCompletedHandler));
}

// isInitialized_ turns true when the SDK answers, not when it is asked. An event repeated in
// between asks again, and the second answer is then stopped by the check in OnSdkInitialized.
void AppLovinAdsManager::OnAppInitializeCompletedHandler(Events::Event&) {
    if (!isInitialized_) Initialize();
}

void AppLovinAdsManager::Initialize() {
    provider_->SetSdkKey(maxSdkKey);
    provider_->Initialize([this] { OnSdkInitialized(); });
}

// For each kind the callbacks are set before its first load, so the result of that load has
// somewhere to go. Both kinds are loaded ahead of any request, and each is loaded again once its
// ad is hidden.
void AppLovinAdsManager::OnSdkInitialized() {
    if (isInitialized_) return;
    Console::Log("(AppLovinAdsManager) MAX SDK Initialized!", ConsoleChannelType::Advertising);
    provider_->SetHasUserConsent(true);
    provider_->SetDoNotSell(false);
    provider_->SetIsAgeRestrictedUser(false);
    provider_->SetMuted(true);
    platform::AdCallbacks interstitial;
    interstitial.loaded = [this] { OnLoaded(AdKind::Interstitial); };
    interstitial.loadFailed = [this](int code) { OnLoadFailed(AdKind::Interstitial, code); };
    interstitial.displayFailed = [this](int code) { OnDisplayFailed(AdKind::Interstitial, code); };
    interstitial.hidden = [this] {
        Log("Interstitial dismissed");
        // An interstitial has no reward, so its dismissal counts as completion. A rewarded ad
        // sends Complete from OnRewardReceived and Dismissed when hidden, so a rewarded viewing
        // gives listeners both answers, and Dismissed alone means no reward was reported.
        Answer(AdsCallbackEventType::Complete);
        provider_->Load(AdKind::Interstitial, interstitialAdUnitId);
    };
    provider_->SetCallbacks(AdKind::Interstitial, std::move(interstitial));
    provider_->Load(AdKind::Interstitial, interstitialAdUnitId);
    platform::AdCallbacks rewarded;
    rewarded.loaded = [this] { OnLoaded(AdKind::Rewarded); };
    rewarded.loadFailed = [this](int code) { OnLoadFailed(AdKind::Rewarded, code); };
    rewarded.displayFailed = [this](int code) { OnDisplayFailed(AdKind::Rewarded, code); };
    rewarded.displayed = [] { Log("Rewarded ad displayed"); };
    rewarded.clicked = [] { Log("Rewarded ad clicked"); };
    rewarded.receivedReward = [this] { OnRewardReceived(); };
    rewarded.hidden = [this] {
        Log("Rewarded ad dismissed");
        Answer(AdsCallbackEventType::Dismissed);
        provider_->Load(AdKind::Rewarded, rewardedAdUnitId);
    };
    provider_->SetCallbacks(AdKind::Rewarded, std::move(rewarded));
    provider_->Load(AdKind::Rewarded, rewardedAdUnitId);
    isInitialized_ = true;
}

// Keeps the request in members because the provider's callbacks bring back no type, placement or
// source; Answer and OnLoaded read them later. A newer request replaces the older one.
void AppLovinAdsManager::OnShowEventHandler(Events::Event& e) {
    const auto& request = static_cast<const AdsEvent&>(e);
    lastAdsEventSource = request.Source;
    currentAdsType = request.Type;
    currentAdsPlacementType = request.Placement;
    Log(std::string("Call -> AdsType: <b>") + AdsTypeName(request.Type) + "</b> AdsPlacementType: <b>" +
        AdsPlacementTypeName(request.Placement) + "</b>");
    if (!isInitialized_) {
        AdsCallbackEvent answer(AdsCallbackEventType::ErrorAdNotInitizlized, request.Type, request.Placement,
                                SourceAdvertisingInitiationType::Undefined);
        EventManager::DispatchEvent(answer);
        return;
    }
    // Every type other than RewardedVideo is shown as an interstitial.
    Show(request.Type == AdsTypes::RewardedVideo ? AdKind::Rewarded : AdKind::Interstitial);
}

// Either shows a ready ad at once or puts up the loading alert and starts a load; in the second
// case OnLoaded calls this again for the same kind.
void AppLovinAdsManager::Show(AdKind kind) {
    const bool interstitial = kind == AdKind::Interstitial;
    if (provider_->IsReady(kind, Unit(kind))) {
        Log(interstitial ? "Interstitial showing..." : "Rewarded showing");
        provider_->Show(kind, Unit(kind), AdsPlacementTypeName(currentAdsPlacementType));
        return;
    }
    // An alert still held from an earlier request is reused. If there is no UiController or no
    // dialog comes back, the load below still starts, but OnLoaded will not show its ad, as it
    // looks for an opened alert.
    if (!preloader)
        if (UiController* ui = UiController::InstanceIfAny())
            if (auto* dialog = ui->ShowDialog<DialogController>(DialogNameConstants::ALERT_ADS_LOADING))
                preloader = dialog->GetHandle<DialogController>();
    if (interstitial)
        Console::Warning("(AppLovinAdsManager) InterstitialAd not ready", ConsoleChannelType::Advertising);
    else
        Log("Rewarded not ready");
    provider_->Load(kind, Unit(kind));
}

void AppLovinAdsManager::OnLoaded(AdKind kind) {
    Log(kind == AdKind::Interstitial ? "Interstitial loaded" : "Rewarded ad loaded");
    // The next failure starts the back-off again from 2 seconds.
    Retry(kind) = 0;
    // The alert waits for the kind asked for; a background load of the other kind leaves it open.
    const AdKind waited = currentAdsType == AdsTypes::RewardedVideo ? AdKind::Rewarded : AdKind::Interstitial;
    // The opened alert stands for a request still waiting: if the player has closed it, the ad
    // stays loaded for the next request instead of appearing unasked.
    if (kind == waited && preloader && preloader->IsOpened()) {
        preloader->Close(false);
        // Cleared before Show, so that if the provider says the ad is not ready after all, Show
        // can open a new alert.
        preloader = {};
        Show(waited);
    }
}

void AppLovinAdsManager::OnLoadFailed(AdKind kind, int errorCode) {
    // Counted before the delay is worked out, so the first failure uses attempt 1.
    const int attempt = ++Retry(kind);
    const float delay = RetryDelay(attempt);
    Log("Load failed: " + std::to_string(errorCode) + "\nRetrying in " + std::to_string(static_cast<int>(delay)) + "s...");
    Answer(AdsCallbackEventType::ErrorAdNotAvailable);
    // The listeners have their error already, but the retry goes on by itself. The loading alert
    // is not closed here, so if it is still open when a retry of the awaited kind succeeds, the ad
    // is shown then.
    StartRoutine(LoadAfter(delay, [this, kind] { provider_->Load(kind, Unit(kind)); }));
}

void AppLovinAdsManager::OnDisplayFailed(AdKind kind, int errorCode) {
    Log(std::string(kind == AdKind::Interstitial ? "Interstitial failed to display with error code: "
                                                 : "Rewarded ad failed to display with error code: ") +
        std::to_string(errorCode));
    Answer(AdsCallbackEventType::ErrorAdNotAvailable);
    // Loads again without a delay, since it was the display that failed; should this load fail
    // too, OnLoadFailed applies the back-off.
    provider_->Load(kind, Unit(kind));
}

void AppLovinAdsManager::OnRewardReceived() {
    Log("Rewarded ad received reward");
    // The date is written before the answer goes out, so listeners to Complete already see it.
    // Without a loaded profile it is skipped and the answer is still sent.
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        user->UserProfileData->LastViewedRewardedVideoDate = GameDateTime::UtcNow();
    Answer(AdsCallbackEventType::Complete);
}

// Can run before any request was made, for example when a first background load fails; the source
// is then Undefined.
void AppLovinAdsManager::Answer(AdsCallbackEventType type) {
    AdsCallbackEvent answer(type, currentAdsType, currentAdsPlacementType,
                            lastAdsEventSource.value_or(SourceAdvertisingInitiationType::Undefined));
    EventManager::DispatchEvent(answer);
}

const std::string& AppLovinAdsManager::Unit(AdKind kind) const {
    return kind == AdKind::Interstitial ? interstitialAdUnitId : rewardedAdUnitId;
}

// Returns a reference so that OnLoaded and OnLoadFailed change the counter itself; each kind has
// its own, so failures of one do not lengthen the other's wait.
int& AppLovinAdsManager::Retry(AdKind kind) {
    return kind == AdKind::Interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
}

}  // namespace Quillmere::Tarvo::Ads

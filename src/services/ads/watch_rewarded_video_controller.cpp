/** @file watch_rewarded_video_controller.cpp The day's videos, the request and what a paying one gives. */
#include "services/ads/watch_rewarded_video_controller.h"

#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "platform/ads_event.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Shows how many rewarded videos were watched today, sends the request for another and handles its
// answer. Awake subscribes to AdsCallbackEvent and OnDestroy unsubscribes; StartWatch only
// dispatches the request, and the outcome comes back through OnAdsCallback. The button and the
// request are both gated by CanWatch, which compares the shared profile's RewardedAdsTimesDay with
// the configured limit. In this file only a Complete answer raises that count.
constexpr const char* kReward = "ads_rewarded_video_reward";

DataModel::ProfileData* Profile() {
    const auto& user = GlobalData::UserProfile;
    return user && user->UserProfileData ? user->UserProfileData.get() : nullptr;
}

// Without configurations the limit is 0, so CanWatch is false and the watch button stays hidden.
int PerDay() { return GlobalData::Configurations ? ConfigurationsExtensions::GetConstantInt("ads_per_day") : 0; }

bool CanWatch() {
    const auto* profile = Profile();
    // The comparison is strict: with a limit of 3, counts 0, 1 and 2 may watch and 3 may not.
    return profile && profile->RewardedAdsTimesDay < PerDay();
}

}  // namespace

void WatchRewardedVideoController::Awake() {
    EventManager::AddEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &WatchRewardedVideoController::OnAdsCallback));
    listening_ = true;
    const auto* profile = Profile();
    if (attempts)
        attempts->text = LocalizationManager::Get("ads_attempt_hint", {std::to_string(profile ? profile->RewardedAdsTimesDay : 0),
                                                                       std::to_string(PerDay())});
    RefreshWatchButton();
    if (resourceContainer && GlobalData::Configurations) {
        // A missing or unparsable reward ends up with no positive amount, which leaves the label
        // blank instead of showing a zero.
        const auto reward = ConfigurationsUtils::ParseResource(ConfigurationsExtensions::GetConstantConfiguration(kReward).value_or(""));
        resourceContainer->text = reward.Amount > 0 ? std::to_string(reward.Amount) + " " + reward.Id : "";
    }
}

void WatchRewardedVideoController::OnDestroy() {
    // The flag skips the removal when Awake never subscribed. The handler is bound afresh here, so
    // object and method must stay the same as in Awake.
    if (listening_)
        EventManager::RemoveEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &WatchRewardedVideoController::OnAdsCallback));
    listening_ = false;
    DialogController::OnDestroy();
}

void WatchRewardedVideoController::RefreshWatchButton() {
    if (watchButton) watchButton->SetActive(CanWatch());
}

void WatchRewardedVideoController::StartWatch() {
    // The button is refreshed only in Awake and on an answer, so the limit is checked again at the
    // moment of the press.
    if (!CanWatch()) return;
    AdsEvent request(AdsTypes::RewardedVideo, AdsPlacementTypes::Undefined, SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(request);
}

void WatchRewardedVideoController::OnAdsCallback(Events::Event& e) {
    // The cast is unchecked and relies on this handler being registered for AdsCallbackEvent::ID
    // alone.
    const auto& answer = static_cast<const AdsCallbackEvent&>(e);
    RefreshWatchButton();
    // A dismissed video counts nothing, pays nothing and raises no alert; the dialog stays open
    // for another try.
    if (answer.CallbackType == AdsCallbackEventType::Dismissed) return;
    if (answer.CallbackType != AdsCallbackEventType::Complete) {
        if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::ALERT_ADS_ERROR);
        return;
    }
    auto* profile = Profile();
    if (!profile) return;
    ++profile->RewardedAdsTimesDay;
    ++profile->DailyAdImpressionsCounter;
    // Built after the increments, so the report includes this video: a stored counter of 4 is sent
    // as 5.
    LogAppBasicEvent advertising(LogAppEventType::Advertising, std::nullopt, {},
                                 {{"Counter", profile->DailyAdImpressionsCounter},
                                  {"Placement", SourceAdvertisingInitiationTypeName(answer.Source)}});
    EventManager::DispatchEvent(advertising);
    EventManager::DispatchEvent("ADS_MARKER_UPDATE");
    if (GlobalData::Configurations) {
        // Parsing only tests that the amount is positive; PayPrize receives the raw text and
        // interprets it itself.
        const std::string prize = ConfigurationsExtensions::GetConstantConfiguration(kReward).value_or("");
        // An unreadable prize is reported by the parser and pays nothing.
        if (PayPrize && ConfigurationsUtils::ParseResource(prize).Amount > 0) PayPrize(prize);
    }
    Close(true);
}

/** @file race_result_dialog.cpp The shared part of the result dialogs. */
#include "race/screens/results/race_result_dialog.h"

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "platform/ads_event.h"
#include "race/screens/results/race_result_rows.h"
#include "services/interstitial_ads_manager.h"
#include "services/log_app_basic_event.h"

// Takes a result dialog from waking to closing. Awake binds the context, and BuildRows fills it
// and the row list from a sorted copy of the cars. Play swaps any running fade for a new one that
// ends in the subclass handlers. Gate either runs an operation at once or parks it until
// OnAdsCallback, with adsPending_ marking that wait for Gate, OnDestroy and the callback alike.
void RaceResultDialog::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceResultContext>();
    if (!context) context = std::make_shared<RaceResultContext>();
    auto& ads = InterstitialAdsManager::Instance();
    ads.SetScreenCounter(ads.ScreenCounter() + 1);
}

void RaceResultDialog::OnDestroy() {
    if (adsPending_)
        EventManager::RemoveEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &RaceResultDialog::OnAdsCallback));
    if (animation_) animation_->Kill();
    DialogController::OnDestroy();
}

void RaceResultDialog::Play(bool appear) {
    if (animation_) animation_->Kill();
    animation_ = RaceResultRows::FadeDialog(*this, appear, kAnimationSeconds, [this, appear] {
        if (appear)
            AppearedHandler();
        else
            HiddenHandler();
    });
}

// The context's IsFalseStart must be set before this call, since the rows take their number
// visibility from it. Sorting comes first because places are read from list positions.
void RaceResultDialog::BuildRows(const RaceData& race, std::vector<Car*> cars, bool win) {
    RaceResultRows::OrderCars(cars, race);
    context->Details = RaceResultRows::GoalLine(race, cars, win);
    items = RaceResultRows::BuildRows(race, cars, win, context->IsFalseStart);
}

void RaceResultDialog::Gate(std::function<void()> then) {
    if (adsPending_) return;
    if (!InterstitialAdsManager::Instance().NeedShowInterstitial()) {
        then();
        return;
    }
    adsPending_ = true;
    adsCallback_.push_back(std::move(then));
    LogAppBasicEvent start(LogAppEventType::InterstitialAdsStart);
    EventManager::DispatchEvent(start);
    // Listening starts before the request goes out, so an answer sent during the dispatch is still
    // heard.
    EventManager::AddEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &RaceResultDialog::OnAdsCallback));
    AdsEvent request(AdsTypes::Interstitial, AdsPlacementTypes::Interstitial, SourceAdvertisingInitiationType::RaceScreen);
    EventManager::DispatchEvent(request);
}

void RaceResultDialog::OnAdsCallback(Events::Event& e) {
    const bool complete = static_cast<AdsCallbackEvent&>(e).CallbackType == AdsCallbackEventType::Complete;
    EventManager::RemoveEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &RaceResultDialog::OnAdsCallback));
    adsPending_ = false;
    LogAppBasicEvent end(LogAppEventType::InterstitialAdsEnd, std::nullopt, {}, {{"Complete", complete}});
    EventManager::DispatchEvent(end);
    // The queue is emptied and the pending flag cleared before anything runs, so an operation may
    // call Gate again without being ignored or changing the list being looped over. The operations
    // run whether or not the ad completed.
    auto waiting = std::move(adsCallback_);
    adsCallback_.clear();
    for (auto& operation : waiting) operation();
}

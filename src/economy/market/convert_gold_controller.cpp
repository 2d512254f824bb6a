/** @file convert_gold_controller.cpp Selling silver packs and the free silver of a video. */
#include "economy/market/convert_gold_controller.h"

#include <any>
#include <memory>

#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/market/market_confirm_controller.h"
#include "economy/market/market_utils.h"
#include "economy/market/market_views.h"
#include "economy/rewards_controller.h"
#include "engine/ui/controls.h"
#include "platform/ads_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/application_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Shows the silver packs, hands a chosen one to the confirmation dialog and runs the free silver
// of a rewarded video. A video request registers a listener, the answer either ends the attempt or
// starts the reward routine, and that routine sets the wait. The wait lives in
// ApplicationManager::freeSilversTimer, which Update reads every frame to lock or release the
// button.
void ConvertGoldController::Start() {
    for (std::size_t i = 0; i < kPacks.size(); ++i) {
        const auto parts = ConfigurationsExtensions::GetConstantArray(kPacks[i]);
        // The labels take the raw parts, silver first and gold second, and a missing part leaves
        // its label blank. Parsing into numbers happens only in BuyHandler.
        MarketViews::SetText(silverAmounts[i], parts.size() > 0 ? parts[0] : "");
        MarketViews::SetText(goldAmounts[i], parts.size() > 1 ? parts[1] : "");
    }
}

void ConvertGoldController::BuyHandler(int pack) {
    // Valid packs are 0 to 2; the test for negatives comes before the cast to an unsigned index
    // further down.
    if (pack < 0 || pack >= static_cast<int>(kPacks.size())) return;
    const auto amounts = MarketUtils::ParsePack(ConfigurationsExtensions::GetConstantArray(kPacks[static_cast<std::size_t>(pack)]));
    if (!amounts) {
        Console::Error(std::string("[ConvertGoldController] \"") + kPacks[static_cast<std::size_t>(pack)] +
                       "\" is not two whole numbers, silver and gold; the pack is not sold");
        return;
    }
    // The item describes the exchange and nothing is charged here: parts "1000" and "10" become
    // 1000 silver for a price of 10 gold, which the confirmation dialog receives.
    DataModel::MarketItem item;
    item.MarketType = "silver";
    item.ResourceId = "silver";
    item.ResourceAmount = amounts->first;
    item.PriceId = "gold";
    item.PriceAmount = amounts->second;
    UiController* ui = UiController::InstanceIfAny();
    if (auto* dialog = ui ? ui->ShowDialog<MarketConfirmController>(DialogNameConstants::MARKET_CONFIRMATION) : nullptr)
        dialog->Initialize(item);
}

void ConvertGoldController::OnShowRewardVideoBtnHandler() {
    // The flag keeps a second click before the answer from registering the handler again.
    // Registration comes before the dispatch, so an answer given during the dispatch is heard too.
    if (!listening_) {
        listening_ = true;
        EventManager::AddEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &ConvertGoldController::OnRVCallbackHandler));
    }
    AdsEvent request(AdsTypes::RewardedVideo, AdsPlacementTypes::AdsQuest, SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(request);
}

// Can be called at any time, since the flag makes a repeated call do nothing. The removal passes a
// newly bound handler for the same object and method, not a stored one.
void ConvertGoldController::StopListening() {
    if (listening_)
        EventManager::RemoveEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &ConvertGoldController::OnRVCallbackHandler));
    listening_ = false;
}

void ConvertGoldController::OnRVCallbackHandler(Events::Event& e) {
    // The cast relies on this handler being registered for AdsCallbackEvent::ID alone.
    const auto& callback = static_cast<AdsCallbackEvent&>(e);
    // A dismissed video ends quietly, and any other result except Complete shows the ad error.
    // Complete leaves the removal of the listener to the end of ShowRewardRoutine.
    if (callback.CallbackType == AdsCallbackEventType::Dismissed) {
        Console::Log("(ConvertGoldController) Ad was skipped");
        StopListening();
    } else if (callback.CallbackType != AdsCallbackEventType::Complete) {
        if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::ALERT_ADS_ERROR);
        StopListening();
    } else {
        EventManager::DispatchEvent("ADS_MARKER_UPDATE");
        StartRoutine(ShowRewardRoutine());
    }
}

engine::Routine ConvertGoldController::ShowRewardRoutine() {
    const auto prize = ConfigurationsUtils::ParseResource("silver: 100");
    // The silver is credited before the rewards dialog appears, so it does not depend on that
    // dialog opening or being closed.
    if (const auto& user = GlobalData::UserProfile) UserProfileExtensions::AddResource(*user, prize, "ads", "na");
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS)) {
            rewards->Initialize({prize});
            // The routine rests here until the dialog is done, so the wait for the next video
            // starts after the player has seen the reward.
            co_yield rewards->Wait();
        }
    if (auto* button = freeSilverButton.Get()) button->interactable = false;
    MarketViews::SetShown(AdsDisablePanel, true);
    if (auto* label = AdsTimeout.Get()) label->gameObject().SetActive(true);
    // With no manager alive the static timer is set directly, so Update finds the same 90 in
    // either case.
    if (auto* manager = ApplicationManager::InstanceIfAny()) manager->StartAdsFreeSilversTimer(kFreeSilverWait);
    else ApplicationManager::freeSilversTimer = kFreeSilverWait;
    StopListening();
}

void ConvertGoldController::Update() {
    const float left = ApplicationManager::freeSilversTimer;
    auto* panel = AdsDisablePanel.Get();
    if (left <= 0) {
        // The panel's active state marks a lock that has not been lifted yet, so the button is
        // enabled once, on the first frame after the wait runs out.
        if (panel && panel->activeSelf()) {
            panel->SetActive(false);
            if (auto* button = freeSilverButton.Get()) button->interactable = true;
        }
        if (auto* label = AdsTimeout.Get()) label->gameObject().SetActive(false);
        return;
    }
    // The lock is applied again on each frame with time left, so a section created in the middle
    // of a wait is locked as well.
    if (panel) panel->SetActive(true);
    if (auto* button = freeSilverButton.Get()) button->interactable = false;
    if (auto* label = AdsTimeout.Get()) {
        label->gameObject().SetActive(true);
        label->text = MarketUtils::ShortTimer(left);
    }
}

// The handler is bound to this object and must not stay registered after it is destroyed.
void ConvertGoldController::OnDestroy() { StopListening(); }

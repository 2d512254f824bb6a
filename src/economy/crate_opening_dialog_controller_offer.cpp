/** @file crate_opening_dialog_controller_offer.cpp The extra part cards offered for rewarded videos after a map crate. */
#include <memory>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "config/resource_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/ads_card_crate_dialog_item.h"
#include "economy/crate_opening_dialog_controller.h"
#include "engine/engine.h"
#include "engine/ui/tween.h"
#include "platform/ads_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

using engine::GameObject;

// Offers extra part cards in return for rewarded videos once a map crate's prizes are known.
// ExtraCardsRoutine decides whether this crate gets an offer, draws the cards and then waits, card
// by card, for the ads or tap flag. A click subscribes to the ad callback and requests a video;
// the callback pays the next card and raises ads, which wakes the routine to show that card.
// Payment and display walk the same list with separate indexes, extraPaid_ and given.
bool IsPartCard(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return false;
    const auto it = config->Resources_dic.find(id);
    return it != config->Resources_dic.end() && it->second->type == "ucard";
}

/// Grows (or shrinks) the horizontal scale over a quarter second and waits for its end.
engine::Routine ScaleX(engine::Handle<GameObject> object, float from, float to) {
    GameObject* target = object.Get();
    if (!target) co_return;
    // Set before the scale is read, so the tween starts from this width and keeps the object's own
    // y and z.
    target->transform().localScale.x = from;
    const engine::Vector3 scale = target->transform().localScale;
    auto tween = engine::ui::Tweens::ScaleTo(*target, {to, scale.y, scale.z}, 0.25f);
    tween->SetTarget(object);
    while (tween->IsActive() && object) co_yield nullptr;
}

}  // namespace

// Each draw uses the whole pool again, so the same card can come up more than once. An empty pool
// gives an empty list, which ExtraCardsRoutine treats as no offer.
std::vector<DataModel::Constants::ResourceItem> CrateOpeningDialogController::GenerateExtraPrizes(int count) const {
    const std::vector<ResourceItem> pool = ConfigurationsUtils::ParseResources(leagueCrateConfig.partsPool);
    std::vector<ResourceItem> offer;
    if (pool.empty()) return offer;
    for (int i = 0; i < count; ++i) offer.push_back(ConfigurationsUtils::GetRandomPrize(pool));
    return offer;
}

engine::Routine CrateOpeningDialogController::ExtraCardsRoutine() {
    const auto& user = GlobalData::UserProfile;
    if (!user) co_return;
    int sum = 0;
    for (const auto& prize : prizes)
        if (IsPartCard(prize.Id)) sum += prize.Amount;
    // Crates poor in part cards get the larger offer. With a limit of 10, prizes of 4 and 5 cards
    // sum to 9 and get extraCardsNum offers, while 6 and 4 reach 10 and get one.
    const int offered =
        sum < ConfigurationsExtensions::GetConstantInt("extraCardMaxSum") ? ConfigurationsExtensions::GetConstantInt("extraCardsNum") : 1;
    int given = 0;
    const std::string& type = leagueCrateConfig.type;
    auto& counters = user->UserProfileData->LeagueCratesDispensingCounter;
    const int counter = counters[type];
    Console::Log("Current: " + type + " " + std::to_string(counter));
    const auto interval = extraCardsShowCounter.find(type);
    if (eventFrom != "map" || interval == extraCardsShowCounter.end()) co_return;
    // Counted before the interval test, so map crates that show no offer still bring the next one
    // closer.
    counters[type] = counter + 1;
    EventManager::DispatchEvent("SAVE_GAME");
    // Uses the count from before this crate: an interval of 3 offers at counts 0, 3 and 6. An
    // interval of 0 avoids the division and offers only at count 0.
    const int remainder = interval->second == 0 ? counter : counter % interval->second;
    if (remainder != 0) co_return;

    GameObject* row = (prizes.size() < 5 ? itemsMiddleParent : itemsBottomParent).Get();
    if (!row) co_return;
    extraOffer_ = GenerateExtraPrizes(offered);
    extraPaid_ = 0;
    // The routine reads its own copy across its waits, while OnAdsCallbackHandler pays from
    // extraOffer_.
    const std::vector<ResourceItem> offer = extraOffer_;
    if (offer.empty()) co_return;
    GameObject* item = ResourcesManager::InstantiateTemplate(row, offerItemTemplate);
    if (!item) co_return;
    // Kept as a handle because the item can be destroyed while the routine is suspended; it is
    // looked up again after each wait.
    offerItem_ = item->GetHandle();
    while (given < offered && !tap) {
        GameObject* current = offerItem_.Get();
        if (!current) co_return;
        // Cards revealed in earlier passes were added after the item, so it is moved back to the
        // end of the row.
        current->SetAsLastSibling();
        current->SetActive(true);
        co_yield ScaleX(offerItem_, 0, 1);
        auto* button = current->GetComponent<AdsCardCrateDialogItem>();
        if (button) button->OnClickAction = [this] { OnShowAdsByExtraCards(); };
        while (!ads && !tap) co_yield nullptr;
        // The handle is tested first, since the raw button pointer is of no use once its object is
        // gone.
        if (button && offerItem_) button->OnClickAction = nullptr;
        // A tap ends the offer even if a video completed in the same wait; that card has been paid
        // by then.
        if (tap) co_return;
        co_yield ScaleX(offerItem_, 1, 0);
        if (GameObject* hidden = offerItem_.Get()) hidden->SetActive(false);
        const ResourceItem& card = offer[static_cast<std::size_t>(given)];
        // The completed video has paid the card already; the row only shows it.
        if (GameObject* shown = AddCardItem(*row, card, false)) co_yield ScaleX(shown->GetHandle(), 0, 1);
        ++given;
        Console::Log("(CrateOpeningDialogController) extraCardsCount: " + std::to_string(given) +
                     ", ads: " + (ads ? "True" : "False") + ", tap: " + (tap ? "True" : "False"));
        // Cleared so that the next card waits for a video of its own.
        ads = false;
    }
    if (given >= offered)
        if (GameObject* done = offerItem_.Get()) engine::Engine::Current().Destroy(*done);
}

void CrateOpeningDialogController::OnShowAdsByExtraCards() {
    // Subscribing comes before the request, so an answer sent while the request is being
    // dispatched is not missed.
    ListenToAds(true);
    AdsEvent request(AdsTypes::RewardedVideo, AdsPlacementTypes::ExtraCrads, SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(request);
}

// The listeningAds_ flag keeps repeated calls from registering the handler twice or removing it
// when it is not registered.
void CrateOpeningDialogController::ListenToAds(bool on) {
    const auto handler = Events::EventHandler::Bind(this, &CrateOpeningDialogController::OnAdsCallbackHandler);
    if (on && !listeningAds_) EventManager::AddEventListener(AdsCallbackEvent::ID, handler);
    if (!on && listeningAds_) EventManager::RemoveEventListener(AdsCallbackEvent::ID, handler);
    listeningAds_ = on;
}

void CrateOpeningDialogController::OnAdsCallbackHandler(Events::Event& e) {
    const auto& callback = static_cast<AdsCallbackEvent&>(e);
    // One request takes one answer. A dismissed or failed video leaves ads false, so the routine
    // keeps waiting and the button can be clicked again.
    ListenToAds(false);
    if (callback.CallbackType == AdsCallbackEventType::Complete) {
        // Paid and saved at once: a close during the tweens that show the card must not lose it.
        const auto& user = GlobalData::UserProfile;
        if (user && extraPaid_ < extraOffer_.size()) {
            UserProfileExtensions::AddResource(*user, extraOffer_[extraPaid_++], "crate", "na");
            EventManager::DispatchEvent("SAVE_GAME");
        }
        ads = true;
        Console::Log("CrateOpeningDialogController Added new ExtraCard!");
    } else if (callback.CallbackType == AdsCallbackEventType::Dismissed) {
        Console::Log("CrateOpeningDialogController Ad was skipped!");
    } else if (UiController* ui = UiController::InstanceIfAny()) {
        ui->ShowDialog<DialogController>(DialogNameConstants::ALERT_ADS_ERROR);
    }
}

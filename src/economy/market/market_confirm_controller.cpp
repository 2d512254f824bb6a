/** @file market_confirm_controller.cpp Pricing, buttons and the purchase of one market good. */
#include "economy/market/market_confirm_controller.h"

#include <cmath>

#include "config/configurations.h"
#include "config/rarity_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/utils/string_utils.h"
#include "economy/boosters_utils.h"
#include "economy/crate_chance_info_dialog_controller.h"
#include "economy/data_model_utils_market.h"
#include "economy/dialog_back_key.h"
#include "economy/market/market_utils.h"
#include "economy/market/market_views.h"
#include "engine/engine.h"
#include "engine/ui/ui_builder.h"
#include "platform/ads_event.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "services/user_profile_extensions_dialogs.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Returns null for an unknown id, which callers read as "no description" or "no multiplier". The
// result points into the configuration and is used only within the call that asked for it.
const BoosterConfig* FindBooster(const Configurations& config, const std::string& id) {
    for (const auto& b : config.Boosters)
        if (b.id == id) return &b;
    return nullptr;
}

std::string Number(float value) {
    std::string text = std::to_string(value);
    // std::to_string writes six decimals, and the dot stops the trimming: 1.5 goes from "1.500000"
    // to "1.5", while 20 goes from "20.000000" to "20." and loses the dot on the next line, never
    // becoming "2".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void MarketConfirmController::Awake() {
    listening_ = true;
    // The ad result is listened for from Awake to OnDestroy, not just while enabled, so disabling
    // the object during a video does not drop the subscription. OnAdsCallback itself ignores
    // results while the dialog is not open.
    EventManager::AddEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &MarketConfirmController::OnAdsCallback));
}

void MarketConfirmController::OnDestroy() {
    // The flag is set only by Awake, so nothing is removed for a dialog that never registered, and
    // a second call removes nothing twice.
    if (listening_)
        EventManager::RemoveEventListener(AdsCallbackEvent::ID,
                                          Events::EventHandler::Bind(this, &MarketConfirmController::OnAdsCallback));
    listening_ = false;
    DialogController::OnDestroy();
}

void MarketConfirmController::OnEnable() {
    EventManager::AddEventListener("TUTORIAL_OPEN_CRATE", Events::EventHandler::Bind(this, &MarketConfirmController::OnTutorialOpenCrate));
}

void MarketConfirmController::OnDisable() {
    EventManager::RemoveEventListener("TUTORIAL_OPEN_CRATE",
                                      Events::EventHandler::Bind(this, &MarketConfirmController::OnTutorialOpenCrate));
}

void MarketConfirmController::Update() {
    // Closing with false tells a waiting caller, such as MarketNewCar::Buy, that nothing was
    // bought.
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

// Fills the whole dialog from one item and may run again for another, so each part is cleared or
// hidden before it is set. The dialog works on its own copy of the item; `record` is kept only for
// Buy, which uses it to reach the stored offer.
void MarketConfirmController::Initialize(const DataModel::MarketItem& item, RecordLookup record) {
    using namespace MarketViews;
    item_ = item;
    record_ = std::move(record);
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    const std::string id = item_.ResourceId.value_or("");
    const std::string priceId = item_.PriceId.value_or("gold");
    const int final = item_.PriceFinal();
    // Without a configuration the iterator is an empty placeholder that must not be compared or
    // read, which is why the next line tests `config` first.
    const auto row = config ? config->Resources_dic.find(id) : decltype(config->Resources_dic.end()){};
    const std::string type = config && row != config->Resources_dic.end() ? row->second->type : std::string();
    const bool enough = user && UserProfileExtensions::IsEnoughResources(*user, {priceId, final});
    // A sold item is blocked, and so is a booster that is already running. This outranks the
    // price: even a free item then shows its inactive button.
    const bool blocked = item_.IsSold || (type == "booster" && BoostersUtils::CheckActiveBooster(id));

    // All four are hidden first so that exactly one ends up visible. A price of 50 with too little
    // currency gives buyInactive; a price of 0 gives freeActive, unless the item is blocked.
    for (const auto* button : {&freeActive, &buyActive, &freeInactive, &buyInactive}) SetShown(*button, false);
    if (final == 0) SetShown(blocked ? freeInactive : freeActive, true);
    else SetShown(blocked || !enough ? buyInactive : buyActive, true);

    ShowCardIn(card, id);
    // Emptied first, since only a booster with a configuration row writes a description and the
    // text of an earlier item would otherwise stay.
    SetText(descLabel, "");
    if (type == "booster" && config)
        if (const BoosterConfig* booster = FindBooster(*config, id))
            SetText(descLabel, LocalizationManager::Get(booster->desc, {Number(booster->value), Number(booster->valueToDay)}));

    const char* kind = type == "ucard" ? "market_kind_ucard" : type == "blueprint" ? "market_kind_blueprint"
                     : type == "card"  ? "market_kind_card"  : type == "booster"   ? "market_kind_booster"
                     : type == "crate" ? "market_kind_crate" : nullptr;
    SetText(kindLabel, kind ? LocalizationManager::Get(kind) : std::string());

    SetText(priceLabel, final > 0 ? std::to_string(final) + " " + PriceName(priceId) : LocalizationManager::Get("free"));
    SetText(oldPriceLabel, MarketUtils::ShowsOldPrice(item_.PriceAmount, final) ? std::to_string(item_.PriceAmount) : "");
    // The old price is the label's own object, so an unbound label has to give an empty handle
    // here instead of being dereferenced.
    SetShown(oldPriceLabel.Get() ? oldPriceLabel.Get()->gameObject().GetHandle() : engine::Handle<engine::GameObject>{},
             MarketUtils::ShowsOldPrice(item_.PriceAmount, final));

    SetShown(amountGroup, type != "booster" && type != "crate");
    SetShown(crateGroup, type == "crate");
    // GetRes and OnClickChanceInfo read these two later. Without the reset, an item that is not a
    // crate would still answer with the crate shown before it.
    crateId_.clear();
    crate_.reset();
    if (auto* parent = guaranteeParent.Get())
        for (engine::GameObject* child : parent->children()) engine::Engine::Current().DestroyImmediate(*child);
    bool anyGuarantee = false;
    if (type == "crate" && config) {
        const auto* league = LeagueUtils::GetCurrentLeague();
        // The row id joins the resource and the league index: "giant" in league 3 looks for
        // "giant_3". With no current league the suffix is 0.
        crateId_ = id + "_" + std::to_string(league ? league->index : 0);
        const LeagueCratesConfig* crate = nullptr;
        for (const auto& c : config->LeagueCrates)
            if (c.id == crateId_) crate = &c;
        // Tables that keep the league in a column of their own name the crate by its resource.
        if (!crate && league)
            for (const auto& c : config->LeagueCrates)
                if (c.id == id && c.leagueIndex == league->index) crate = &c;
        if (crate) {
            // A copy is kept so that the chances dialog can be opened later without a pointer into
            // the configuration.
            crate_ = *crate;
            const BoosterConfig* cards = FindBooster(*config, "booster_crate_cards");
            // The multiplier counts only if the booster is both configured and active; otherwise
            // it stays 1 and leaves the amount of cards unscaled.
            const float m = cards && BoostersUtils::CheckActiveBooster("booster_crate_cards") ? cards->value : 1.0f;
            SetText(silverLabel, std::to_string(crate->money));
            SetText(cardsLabel, std::to_string(MarketUtils::CrateCards(crate->cardsTotalAmount, m)));
            if (auto* parent = guaranteeParent.Get())
                for (const auto& g : MarketUtils::Guarantees(crate->cardsGuaranty)) {
                    auto& label = engine::ui::AddLabel(*parent, "Guarantee",
                                                       LocalizationManager::Get(g.rarity) + " x" + g.count);
                    label.color = Colour(RarityUtils::GetBlueprintRarityColor(g.rarity));
                    anyGuarantee = true;
                }
        } else {
            Console::Error("[MarketConfirmController] crate " + id + " has no row in the current league");
        }
    }
    // Stays hidden for anything but a crate, and for a crate whose row gives no guarantees.
    SetShown(guaranteeNote, anyGuarantee);
    SetText(header, ResourceName(id));
    SetText(amountLabel, StringUtils::Prefixed("x", std::to_string(item_.ResourceAmount)));
}

// The order matters: "silver" answers with the amount, such as "500", before any id is looked at.
// The crate's row id is used only for the "cards" type; a crate of another type falls through to
// its plain resource id.
std::string MarketConfirmController::GetRes() const {
    if (item_.MarketType.value_or("") == "silver") return std::to_string(item_.ResourceAmount);
    if (!crateId_.empty() && item_.MarketType.value_or("") == "cards") return crateId_;
    return item_.ResourceId.value_or("");
}

bool MarketConfirmController::Buy() {
    // An offer made only for the view has no stored record, so the sale runs on the dialog's copy
    // and the caller records it, as MarketNewCar::Buy does.
    if (!record_) return DataModelUtils::TryBuy(item_);
    DataModel::MarketItem* stored = record_();
    if (!stored) {
        Console::Warning("[MarketConfirmController] the offer is no longer on the market; nothing bought");
        return false;
    }
    const bool bought = DataModelUtils::TryBuy(*stored);
    // The sale ran on the stored record, so its state is copied back; otherwise the IsSold check
    // in BuyHandler would still see the old value.
    item_.IsSold = stored->IsSold;
    return bought;
}

void MarketConfirmController::BuyHandler() {
    if (item_.IsSold) return;
    if (item_.PriceFinal() > 0) {
        // A paid item closes the dialog whether or not the purchase worked; the result passed on
        // tells the caller which it was.
        Close(Buy());
        return;
    }
    // A free item is not bought here. This only asks for the video, and the purchase follows in
    // OnAdsCallback once it is complete.
    AdsEvent request(AdsTypes::RewardedVideo, AdsPlacementTypes::MarketFree, SourceAdvertisingInitiationType::Market);
    EventManager::DispatchEvent(request);
}

void MarketConfirmController::OnAdsCallback(Events::Event& e) {
    if (!IsOpened()) return;
    const auto& callback = static_cast<AdsCallbackEvent&>(e);
    // A skipped video leaves the dialog open with nothing counted, so the player can try again.
    // Any other result short of Complete shows the error alert.
    if (callback.CallbackType == AdsCallbackEventType::Dismissed) {
        Console::Log("(MarketConfirmController) Ad was skipped");
        return;
    }
    if (callback.CallbackType != AdsCallbackEventType::Complete) {
        UserProfileExtensions::ShowDialog(DialogNameConstants::ALERT_ADS_ERROR);
        return;
    }
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    auto& profile = *user->UserProfileData;
    // The counter and the timer record the completed video itself, before and apart from the
    // purchase below. The log entry reads the counter after the increase, so it includes this
    // video.
    ++profile.DailyAdImpressionsCounter;
    profile.freeMarketItemTimer = GameDateTime::UtcNow();
    const char* placement = callback.Source == SourceAdvertisingInitiationType::Market       ? "Market"
                          : callback.Source == SourceAdvertisingInitiationType::MainScreen   ? "MainScreen"
                          : callback.Source == SourceAdvertisingInitiationType::RaceScreen   ? "RaceScreen"
                                                                                              : "Undefined";
    LogAppBasicEvent log(LogAppEventType::Advertising, std::nullopt, {},
                         {{"Counter", profile.DailyAdImpressionsCounter}, {"Placement", placement}});
    EventManager::DispatchEvent(log);
    // The price is tested again because a completed video pays only for a free item. If Buy fails,
    // the dialog stays open.
    if (item_.PriceFinal() == 0 && Buy()) Close(true);
}

bool MarketConfirmController::IsFreeActiveShown() const {
    // The visible button stands for the whole decision made in Initialize: free, not sold and no
    // such booster running.
    const auto* button = freeActive.Get();
    return button && button->activeSelf();
}

void MarketConfirmController::OnTutorialOpenCrate(Events::Event&) {
    const auto& user = GlobalData::UserProfile;
    // The tutorial presses the button for the player, so it needs the right stage and a button the
    // player could press as well.
    if (user && user->UserProfileData && user->UserProfileData->TutorialProgress == TutorialStage::MARKET_FREE_CRATE &&
        IsFreeActiveShown() && item_.PriceFinal() == 0)
        BuyHandler();
}

void MarketConfirmController::OnClickChanceInfo() {
    UiController* ui = UiController::InstanceIfAny();
    // crate_ is empty for other goods and for a crate without a row, and then there are no chances
    // to show.
    if (!ui || !crate_) return;
    if (auto* chances = ui->ShowDialog<CrateChanceInfoDialogController>(DialogNameConstants::CRATE_CHANCE_INFO_DIALOG))
        chances->Initialize(*crate_);
}

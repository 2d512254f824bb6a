/** @file starter_pack_controller.cpp Filling, timing and selling one special offer. */
#include "economy/market/starter_pack_controller.h"

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/utils/time_utils.h"
#include "economy/market/market_utils.h"
#include "economy/market/market_views.h"
#include "economy/market/special_offer_info.h"
#include "economy/market/starter_pack_dialog.h"
#include "economy/rewards_controller.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/ui_controller.h"

// Presents one special offer and sells it, whether on a market card or in a pop-up. Awake finds
// the info panel on the same object and the nearest dialog above it; Initialize then binds an
// offer id, fills the labels and starts a timer that ticks each second. The config row is copied,
// whereas the profile record is looked up by id whenever it is needed, so its flags and expiry are
// current. OnBuyFromGold checks everything before it takes the price.
void StarterPackController::Awake() {
    for (const auto& c : gameObject().components())
        if (auto* info = dynamic_cast<ISpecialOfferInfo*>(c.get())) info_ = info;
    for (engine::GameObject* at = gameObject().parent(); at && !dialog_; at = at->parent())
        if (auto* dialog = at->GetComponent<StarterPackDialog>()) dialog_ = dialog->GetHandle<StarterPackDialog>();
}

// Ends the repeating call started by Initialize, which would otherwise go on for a destroyed
// component.
void StarterPackController::OnDestroy() { Extensions::CancelInvoke(*this, &StarterPackController::UpdateTimer); }

// Points into the profile's own list, so writes through it are what gets saved. It is null without
// a profile or a matching record.
DataModel::BankSpecialOfferData* StarterPackController::Record() const {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return nullptr;
    for (auto& record : user->UserProfileData->Bank.SpecialOffers)
        if (record.Id == id_) return &record;
    return nullptr;
}

void StarterPackController::Initialize(const DataModel::BankSpecialOfferData& record) {
    using namespace MarketViews;
    id_ = record.Id;
    // Cleared first, so that an id without a row leaves nothing to sell: OnBuyFromGold refuses
    // while the config is empty.
    config_.reset();
    const auto& config = GlobalData::Configurations;
    if (config)
        for (const auto& offer : config->Offers)
            if (offer.id == record.Id) config_ = offer;
    if (!config_) {
        Console::Error("[StarterPackController] offer " + std::to_string(record.Id) + " has no row in Offers");
        return;
    }
    SetText(title, LocalizationManager::Get(config_->title));
    if (info_) info_->Initialize(*config_);
    // The save is requested only the first time the offer is shown, not on every refill.
    if (auto* stored = Record(); stored && !stored->IsChecked) {
        stored->IsChecked = true;
        EventManager::DispatchEvent("SAVE_GAME");
    }
    const auto cost = ConfigurationsUtils::ParseResource(config_->price);
    SetText(price, std::to_string(cost.Amount) + " " + PriceName(cost.Id));
    const auto [gold, silver] = MarketUtils::BundleValue(*config, *config_);
    baseGold = gold;
    baseSilver = silver;
    SetText(oldPrice, std::to_string(gold) + " " + PriceName("gold"));
    // Cancelled before the restart so that a second Initialize does not leave two timers running.
    // The direct call fills the label at once, as the first tick comes a second later.
    Extensions::CancelInvoke(*this, &StarterPackController::UpdateTimer);
    UpdateTimer();
    Extensions::InvokeRepeating(*this, &StarterPackController::UpdateTimer, 1, 1);
}

void StarterPackController::UpdateTimer() {
    const auto* stored = Record();
    if (!stored) return;
    const TimeSpan left = stored->Expires.ToUniversalTime() - GameDateTime::UtcNow();
    // Once no time is left the label changes to the last-chance text instead of counting below
    // zero.
    MarketViews::SetText(timer, left > TimeSpan{} ? LocalizationManager::Get("active_while_timer",
                                                                             {Utils::TimeUtils::ToTimerString(left, Utils::TimerFormat::HMS)})
                                                  : LocalizationManager::Get("active_last_time"));
}

bool StarterPackController::OnBuyFromGold() {
    const auto& user = GlobalData::UserProfile;
    auto* stored = Record();
    if (!config_ || !user || !stored) return false;
    // A view left on screen may outlive its offer.
    if (stored->IsClaimed || (stored->IsExpirable && stored->Expires.ToUniversalTime() <= GameDateTime::UtcNow())) {
        Console::Warning("[StarterPackController] offer " + std::to_string(id_) + " is claimed or expired; not sold");
        return false;
    }
    std::vector<DataModel::Constants::ResourceItem> prices;
    const auto cost = ConfigurationsUtils::ParseResource(config_->price, &prices);
    const auto goods = ConfigurationsUtils::ParseResources(config_->prize);
    // A price of zero or an empty list of goods also stops the sale, so a broken row neither gives
    // goods away nor takes payment for nothing.
    if (prices.empty() || cost.Amount <= 0 || goods.empty()) {
        Console::Error("[StarterPackController] offer " + std::to_string(id_) + ": price \"" + config_->price +
                       "\" or goods do not read; not sold");
        return false;
    }
    // Tested before anything is removed; a player who is short gets the currency's dialog and the
    // profile stays as it was.
    if (!UserProfileExtensions::IsEnoughResources(*user, cost)) {
        DialogUtils::ShowAlertDialogByCurrency(cost.Id, cost.Amount);
        return false;
    }
    UserProfileExtensions::RemoveResource(*user, cost, "market", "special_offer_" + std::to_string(id_));
    UserProfileExtensions::AddResources(*user, goods, "market", "na");
    // Set before the save is requested, so the payment, the goods and the claim are stored
    // together and the offer cannot be bought again.
    stored->IsClaimed = true;
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS)) rewards->Initialize(goods);
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("SPECIAL_OFFER_UPDATED");
    LogAppBasicEvent log(LogAppEventType::Offer, std::nullopt, {}, {{"Id", id_}, {"Price", config_->price}});
    EventManager::DispatchEvent(log);
    // Comes last because this controller sits below the dialog it closes. On a market card with no
    // such dialog above it the handle is empty and nothing is closed.
    if (auto* dialog = dialog_.Get()) dialog->Close(true);
    return true;
}

/** @file market_card_item.cpp Filling a market tile and opening its confirmation. */
#include "economy/market/market_card_item.h"

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/routine_utils.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "economy/market/market_confirm_controller.h"
#include "economy/market/market_utils.h"
#include "economy/market/market_views.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Fills a market tile from an item, keeps its state current and opens the confirmation dialog.
// Init writes the fixed labels once, while UpdateDynamicProperties handles the sold, priced and
// free states and UpdateCooldown the timed lock of free items. The cooldown repeats while the tile
// is enabled, and the other states are refreshed when the confirmation ends. The tile works on its
// own copy of the item, and the optional record function leads to the stored one.
void MarketCardItem::Init(const DataModel::MarketItem& item, std::function<DataModel::MarketItem*()> record) {
    using namespace MarketViews;
    item_ = item;
    record_ = std::move(record);
    const int final = item_.PriceFinal();
    if (!IsFree()) {
        SetText(priceLabel, std::to_string(final) + " " + PriceName(item_.PriceId.value_or("gold")));
        // The old price is the undiscounted PriceAmount; when it is not to be shown, its label is
        // both emptied and hidden.
        const bool old = MarketUtils::ShowsOldPrice(item_.PriceAmount, final);
        SetText(oldPriceLabel, old ? std::to_string(item_.PriceAmount) : "");
        if (auto* label = oldPriceLabel.Get()) label->gameObject().SetActive(old);
    }
    SetText(amountLabel, StringUtils::Prefixed("x", std::to_string(item_.ResourceAmount)));
    // Stays empty when the configuration or the resource row is missing, which hides the amount
    // group below.
    std::string type;
    if (const auto& config = GlobalData::Configurations) {
        const auto row = config->Resources_dic.find(item_.ResourceId.value_or(""));
        if (row != config->Resources_dic.end()) type = row->second->type;
    }
    SetShown(amountGroup, type == "blueprint" || type == "ucard" || type == "currency");
    SetText(title, ResourceName(item_.ResourceId.value_or("")));
    // Must be set before UpdateCooldown is called, which returns at once until then. That guard
    // also covers ticks that arrive before Init.
    initialized_ = true;
    UpdateDynamicProperties();
    // Called directly because SetLockedByTime skips an unchanged value, and a tile that starts
    // unlocked would otherwise never have its cooldown mark set.
    RefreshUI();
    UpdateCooldown();
}

void MarketCardItem::UpdateDynamicProperties() {
    using namespace MarketViews;
    if (record_)
        if (const auto* stored = record_()) item_.IsSold = stored->IsSold;
    const int final = item_.PriceFinal();
    ShowCardIn(card, item_.ResourceId.value_or(""));
    SetShown(soldMark, item_.IsSold);
    // At most one of the sold mark, the price and the free group shows: an unsold item at 30 shows
    // its price, one at 0 the free group, and a sold one neither of these two.
    SetShown(priceGroup, !item_.IsSold && final > 0);
    SetShown(freeGroup, !item_.IsSold && final == 0);
    SetShown(lock, IsLocked);
}

void MarketCardItem::RefreshUI() { MarketViews::SetShown(cooldown, lockedByTime_); }

void MarketCardItem::SetLockedByTime(bool value) {
    // The cooldown tick calls this each time, and the mark is touched only when the state really
    // changes.
    if (value == lockedByTime_) return;
    lockedByTime_ = value;
    RefreshUI();
}

void MarketCardItem::UpdateCooldown() {
    const auto& user = GlobalData::UserProfile;
    if (!initialized_ || !user || !user->UserProfileData) return;
    const int hours = ConfigurationsExtensions::GetConstantInt("freeMarketItemTimeout");
    const DateTime taken = user->UserProfileData->freeMarketItemTimer;
    const DateTime now = GameDateTime::UtcNow();
    // The time left is the moment of taking plus the timeout, minus now: taken at 10:00 with a
    // timeout of 4 hours, 11:30 leaves two and a half hours.
    MarketViews::SetText(timerLabel, Utils::TimeUtils::ToTimerString(taken + TimeSpan::FromHours(hours) - now,
                                                                      Utils::TimerFormat::HMS));
    // The timer belongs to the profile, not to the tile, so taking one free item affects the other
    // free tiles as well. Priced items are never locked by it.
    SetLockedByTime(IsFree() && MarketUtils::IsFreeItemLocked(taken, now, hours));
}

void MarketCardItem::OnEnable() {
    EventManager::AddEventListener("TUTORIAL_OPEN_CONFIRM_DIALOG", Events::EventHandler::Bind(this, &MarketCardItem::OnTutorialOpenConfirm));
    Extensions::InvokeRepeating(*this, &MarketCardItem::UpdateCooldown, 0, 1);
}

// Undoes both registrations of OnEnable, so a disabled tile neither ticks nor answers the
// tutorial.
void MarketCardItem::OnDisable() {
    EventManager::RemoveEventListener("TUTORIAL_OPEN_CONFIRM_DIALOG",
                                      Events::EventHandler::Bind(this, &MarketCardItem::OnTutorialOpenConfirm));
    Extensions::CancelInvoke(*this, &MarketCardItem::UpdateCooldown);
}

void MarketCardItem::OnClick() {
    if (IsLocked || lockedByTime_) return;
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<MarketConfirmController>(DialogNameConstants::MARKET_CONFIRMATION) : nullptr;
    if (!dialog) return;
    dialog->Initialize(item_, record_);
    // The tile may be destroyed while the confirmation is open, so the continuation holds a handle
    // and checks it before refreshing the sold state.
    const auto self = GetHandle<MarketCardItem>();
    StartRoutine(RoutineUtils::Then(dialog->Wait(), [self] {
        if (self) self.Get()->UpdateDynamicProperties();
    }));
}

void MarketCardItem::OnTutorialOpenConfirm(Events::Event&) {
    const auto* free = freeGroup.Get();
    // Every enabled tile hears this event, and only one whose free group is really visible,
    // parents included, and whose price is 0 acts on it as a click.
    if (free && free->activeInHierarchy() && item_.PriceFinal() == 0) OnClick();
}

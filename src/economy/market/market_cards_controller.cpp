/** @file market_cards_controller.cpp The daily items' tiles and the time to the next refresh. */
#include "economy/market/market_cards_controller.h"

#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/utils/time_utils.h"
#include "economy/market/market_card_item.h"
#include "economy/market/market_utils.h"
#include "economy/market/market_views.h"
#include "engine/engine.h"
#include "engine/ui/ui_templates.h"
#include "config/configurations.h"
#include "profile/game_date_time.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"

namespace {

// The tile stays tied to its slot of today's market: a refresh makes a new list.
std::function<DataModel::MarketItem*()> Slot(std::size_t index, DataModel::MarketItem shown) {
    // The lambda keeps the index and a copy of the shown item and looks the slot up anew on each
    // call, so no pointer into the profile is held across a refresh that replaces the list.
    return [index, shown]() -> DataModel::MarketItem* {
        const auto& user = GlobalData::UserProfile;
        if (!user || !user->UserProfileData) return nullptr;
        auto& items = user->UserProfileData->LeagueMarket.Items;
        if (index >= items.size()) return nullptr;
        auto& stored = items[index];
        // A refresh can put another offer into the same slot, so resource and price must both
        // still match. A tile made for slot 2 at price 100 gets null once slot 2 holds that
        // resource at 150, or once the list has only two entries.
        return stored.ResourceId == shown.ResourceId && stored.PriceAmount == shown.PriceAmount ? &stored : nullptr;
    };
}

// An item whose goods or price name no resource row cannot be sold: no tile offers it.
bool Sellable(const DataModel::MarketItem& item, std::size_t index) {
    const auto& config = GlobalData::Configurations;
    if (!config) return false;
    // An id that is not set counts as unknown, just like one without a row.
    const auto names = [&](const std::optional<std::string>& id) { return id && config->Resources_dic.contains(*id); };
    // The first check that fails gives the reason, so an item logs one warning at most per call.
    // Only values below 0 are refused: a price of 0 passes as a free item.
    const char* why = !names(item.ResourceId)    ? "its ResourceId names no resource"
                      : !names(item.PriceId)     ? "its PriceId names no resource"
                      : item.PriceAmount < 0     ? "its price is below 0"
                      : item.ResourceAmount < 0 ? "its amount is below 0"
                                                 : nullptr;
    if (!why) return true;
    Console::Warning("[MarketCardsController] the market item " + std::to_string(index) + " " +
                     SerializeExtensions::Serialize(item) + " is not offered: " + why);
    return false;
}

}  // namespace

void MarketCardsController::Start() { RefreshItems(); }

void MarketCardsController::OnEnable() {
    // OnDisable has to undo both registrations with the same object and method, or the event and
    // the timer would keep calling a disabled component.
    EventManager::AddEventListener("MARKET_REFRESHED", Events::EventHandler::Bind(this, &MarketCardsController::OnMarketRefreshed));
    // Called once directly so the label is right at once; the repeating call takes over a second
    // later.
    UpdateTimer();
    Extensions::InvokeRepeating(*this, &MarketCardsController::UpdateTimer, 1, 1);
}

void MarketCardsController::OnDisable() {
    EventManager::RemoveEventListener("MARKET_REFRESHED", Events::EventHandler::Bind(this, &MarketCardsController::OnMarketRefreshed));
    Extensions::CancelInvoke(*this, &MarketCardsController::UpdateTimer);
}

void MarketCardsController::RefreshItems() {
    auto* parent = tileParent.Get();
    const auto& user = GlobalData::UserProfile;
    if (!parent) return;
    // Old tiles go before the profile is checked, so a missing profile leaves an empty section and
    // not stale offers.
    for (engine::GameObject* tile : parent->children()) engine::Engine::Current().DestroyImmediate(*tile);
    if (!user || !user->UserProfileData) {
        Console::Error("[MarketCardsController] no profile: the cards section stays empty");
        return;
    }
    auto& market = user->UserProfileData->LeagueMarket;
    for (std::size_t i = 0; i < market.Items.size(); ++i) {
        if (market.Items[i].MarketType != "cards") {
            Console::Warning("[MarketCardsController] the market item " + std::to_string(i) + " " +
                             SerializeExtensions::Serialize(market.Items[i]) +
                             " is of no type the cards section shows: it is shown as cards");
            // The corrected type is written into the profile's own record before the tile copies
            // it. MarketConfirmController::GetRes later tests for "cards", so the copy must carry
            // it.
            market.Items[i].MarketType = "cards";
        }
        if (!Sellable(market.Items[i], i)) continue;
        engine::GameObject* tile = engine::ui::InstantiateTemplate(MarketCardItem::kTemplate, parent);
        // Slot gets the index in the stored list, not the tile's position: if item 1 is skipped as
        // unsellable, the second tile still points to item 2.
        if (auto* item = tile ? tile->GetComponent<MarketCardItem>() : nullptr) item->Init(market.Items[i], Slot(i, market.Items[i]));
    }
    MarketViews::SetShown(newMarker, !market.IsUpdatedChecked);
}

void MarketCardsController::UpdateTimer() {
    const DateTime now = GameDateTime::UtcNow();
    // The target time is worked out again on every tick, so the label needs no stored deadline
    // that a refresh would have to reset.
    const DateTime next = MarketUtils::NextMarketRefresh(now, GameDateTime::GMToffset(),
                                                         ConfigurationsExtensions::GetConstantInt("market_lc_refresh_time"));
    const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("day"), LocalizationManager::Get("hour"),
                                                LocalizationManager::Get("minute"), LocalizationManager::Get("second")};
    MarketViews::SetText(timerLabel, LocalizationManager::Get("refresh_in", {Utils::TimeUtils::ToLowString(next - now, units)}));
}

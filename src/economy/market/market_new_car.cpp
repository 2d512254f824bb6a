/** @file market_new_car.cpp Pricing and selling the new-car offer. */
#include "economy/market/market_new_car.h"

#include <any>
#include <cmath>
#include <memory>

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "config/rarity_utils.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/utils/time_utils.h"
#include "economy/market/market_confirm_controller.h"
#include "economy/market/market_views.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// No profile and no offer both give an empty string, so callers have a single case to test; Buy
// stops on it.
std::string NewCarBlueprint() {
    const auto& user = GlobalData::UserProfile;
    return user && user->UserProfileData ? user->UserProfileData->LeagueMarket.NewCarBlueprintId.value_or("") : "";
}

}  // namespace

// Gives the full price, before the discount that Refresh and Buy each apply. The blueprint itself
// is not priced: its rarity picks a card resource, and that row's price is parsed. An empty item
// comes back if the configuration, the card's row or its price is missing.
DataModel::Constants::ResourceItem MarketNewCar::GetPrice() {
    const auto& config = GlobalData::Configurations;
    if (!config) return {};
    const auto blueprint = config->Resources_dic.find(NewCarBlueprint());
    const std::string rarity = blueprint != config->Resources_dic.end() ? blueprint->second->rarity : std::string();
    // Two spellings lead to the legend card. Any other rarity, including the empty one of an
    // unknown blueprint, is priced as common.
    const char* card = rarity == "rare"                             ? "card_blueprint_rare"
                     : rarity == "legendary" || rarity == "legend" ? "card_blueprint_legend"
                     : rarity == "epic"                             ? "card_blueprint_epic"
                                                                    : "card_blueprint_common";
    const auto row = config->Resources_dic.find(card);
    if (row == config->Resources_dic.end() || row->second->price.empty()) return {};
    return ConfigurationsUtils::ParseResource(row->second->price);
}

void MarketNewCar::Start() { Refresh(); }

void MarketNewCar::OnEnable() {
    EventManager::AddEventListener("MARKET_REFRESHED", Events::EventHandler::Bind(this, &MarketNewCar::OnMarketRefreshed));
    // Sets the label at once, as the repeating call first fires after a second. OnDisable cancels
    // it and removes the listener with the same arguments.
    UpdateTimer();
    Extensions::InvokeRepeating(*this, &MarketNewCar::UpdateTimer, 1, 1);
}

void MarketNewCar::OnDisable() {
    EventManager::RemoveEventListener("MARKET_REFRESHED", Events::EventHandler::Bind(this, &MarketNewCar::OnMarketRefreshed));
    Extensions::CancelInvoke(*this, &MarketNewCar::UpdateTimer);
}

// Redraws the whole offer from the profile, so it serves the start, a market refresh and the
// moment after a sale alike. It changes nothing in the profile.
void MarketNewCar::Refresh() {
    using namespace MarketViews;
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    if (!user || !user->UserProfileData || !config) return;
    const auto& market = user->UserProfileData->LeagueMarket;
    const auto price = GetPrice();
    // The factor 0.6 mirrors the PriceDiscount of 0.4 in Buy, so the two must change together. The
    // result is rounded to the nearest whole number: 12 gives 7.2 and shows 7.
    SetText(priceLabel, std::to_string(static_cast<int>(std::nearbyint(price.Amount * 0.6))) + " " + PriceName(price.Id));
    SetText(oldPriceLabel, std::to_string(price.Amount));
    SetShown(soldMark, market.NewCarBlueprintSold);
    SetShown(buyButton, !market.NewCarBlueprintSold);
    const std::string id = NewCarBlueprint();
    const auto blueprint = config->Resources_dic.find(id);
    const std::string rarity = blueprint != config->Resources_dic.end() ? blueprint->second->rarity : std::string();
    // An unknown blueprint passes on an empty rarity, so the colour and the rarity text are then
    // looked up for "".
    const auto colour = Colour(RarityUtils::GetRarityColor(rarity));
    SetText(nameLabel, ResourceName(id));
    SetText(rarityLabel, LocalizationManager::Get(rarity));
    if (auto* label = nameLabel.Get()) label->color = colour;
    if (auto* label = rarityLabel.Get()) label->color = colour;
    SetShown(newMarker, !market.IsUpdatedChecked);
}

void MarketNewCar::UpdateTimer() {
    MarketViews::SetText(timerLabel, LocalizationManager::Get("refresh_in", {Utils::TimeUtils::ToTimerString(
                                                                               GameDateTime::GetNextDayResetTimer(),
                                                                               Utils::TimerFormat::HMS)}));
}

// Buy has to wait for the dialog's answer, so it runs as a routine and this handler returns at
// once.
void MarketNewCar::OnBuyHandler() { StartRoutine(Buy()); }

engine::Routine MarketNewCar::Buy() {
    const std::string id = NewCarBlueprint();
    UiController* ui = UiController::InstanceIfAny();
    if (id.empty() || !ui) co_return;
    const auto price = GetPrice();
    // The offer is not in the market's item list, so an item is built for the dialog with the full
    // price and the discount kept apart; the dialog takes its final price from PriceFinal.
    DataModel::MarketItem item;
    item.MarketType = "new_car";
    item.ResourceId = id;
    item.ResourceAmount = 1;
    item.PriceId = price.Id;
    item.PriceAmount = price.Amount;
    item.PriceDiscount = 0.4f;
    auto* dialog = ui->ShowDialog<MarketConfirmController>(DialogNameConstants::MARKET_CONFIRMATION);
    if (!dialog) co_return;
    // No record is passed, so the dialog marks no stored offer as sold. That is left to the lines
    // after the wait.
    dialog->Initialize(item);
    // Shared ownership keeps the result alive while the routine is suspended and the dialog can
    // still write to it.
    auto result = std::make_shared<std::any>();
    co_yield dialog->Wait(result);
    const auto& user = GlobalData::UserProfile;
    // The pointer form of any_cast gives null instead of throwing when the result is empty or no
    // bool, and that counts as not bought.
    const bool* bought = std::any_cast<bool>(result.get());
    if (!bought || !*bought || !user || !user->UserProfileData) co_return;
    user->UserProfileData->LeagueMarket.NewCarBlueprintSold = true;
    // Saved at once: a crash before the next save would sell the car again.
    EventManager::DispatchEvent("SAVE_GAME");
    // Runs after the flag is set, so the sold mark replaces the buy button.
    Refresh();
}

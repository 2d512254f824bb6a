/** @file autopilot_ticket_alert_controller.cpp The ticket prices, the purchase and the rewarded video. */
#include "career/autopilot_ticket_alert_controller.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <memory>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/ads_alert_controller.h"
#include "economy/gold_alert_controller.h"
#include "economy/rewards_controller.h"
#include "economy/silver_alert_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

using DataModel::Constants::ResourceItem;

// Prices autopilot tickets from the configuration, shows them through the dialog's data context
// and carries out the two ways to get them: paying gold or watching a rewarded video.
// UpdateContext recalculates prices and button states, and runs again when the profile's resources
// change while the dialog is enabled. The buy buttons take price and amount from that context.
// Both ways end in Grant, which adds the tickets, shows the reward, asks for a save and closes the
// dialog.
const ResourceConfig* Config(const std::string& id) {
    return ConfigurationsExtensions::GetConfiguration(ResourceItem(id, 1));
}

// A missing profile counts as 0 gold, so any positive price leaves its buy button inactive.
int Gold() {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, "gold") : 0;
}

}  // namespace

void AutopilotTicketAlertContext::UpdateContext() {
    namespace C = ConfigurationsExtensions;
    discount = C::GetConstantInt("discountPackForAlertDialog");
    pack = C::GetConstantInt("resourcesPackForAlertDialog");
    countForAds = C::GetConstantInt("advtAutopilotPerView");
    // Stays in force when the ticket has no configuration, an empty price or one that parses to
    // nothing.
    priceTo1 = 10;
    const ResourceConfig* ticket = Config(AutopilotTicketAlertController::kTicket);
    if (ticket && !ticket->price.empty()) {
        const auto price = ConfigurationsUtils::ParsePrice({ticket->price}, 0);
        if (!price.empty()) priceTo1 = price.front().Amount;
    }
    // In whole numbers: (1 - 30/100) in floating point is a hair below 0.7, which made 9 x 10 at
    // 30 % cost 62. Division truncates toward zero, as the price is cut.
    const long long exact = (100LL - discount) * priceTo1 * pack / 100;
    // The product is 64-bit because 100LL leads it, and the clamp brings it into range before the
    // narrowing cast. Ten tickets at 9 with 30 % off: 70 x 9 x 10 = 6300, divided by 100 is 63.
    priceToPack = static_cast<int>(std::clamp<long long>(exact, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    AutopilotImg = ticket ? "Sprites/" + ticket->image : std::string();
    AmountAds = std::to_string(countForAds);
    AmountOne = "1";
    AmountPack = std::to_string(pack);
    // Without a gold configuration the prices fall back to plain numbers.
    if (const ResourceConfig* gold = Config("gold")) {
        PriceOne = C::GetColorAmount(*gold, priceTo1);
        PricePack = C::GetColorAmount(*gold, priceToPack);
    } else {
        PriceOne = std::to_string(priceTo1);
        PricePack = std::to_string(priceToPack);
    }
    const int gold = Gold();
    // Gold equal to the price is enough, in step with Buy, which turns away only a smaller amount.
    IsActiveBuyOne = gold >= priceTo1;
    IsActiveBuyPack = gold >= priceToPack;
}

// Looked up afresh on each call; null when the object has no data context or its view model is of
// another type, so every caller checks.
AutopilotTicketAlertContext* AutopilotTicketAlertController::Context() const {
    auto* holder = gameObject().GetComponent<engine::ui::DataContext>();
    return holder ? holder->GetViewModelAs<AutopilotTicketAlertContext>().get() : nullptr;
}

void AutopilotTicketAlertController::Awake() {
    if (auto* context = Context()) context->Initialize();
}

void AutopilotTicketAlertController::OnEnable() {
    EventManager::AddEventListener("ProfileResourcesChanged",
                                   Events::EventHandler::Bind(this, &AutopilotTicketAlertController::OnResourcesChanged));
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &AutopilotTicketAlertController::OnCloseAllDialogs));
}

// Must name the same events and methods as OnEnable; a listener left out here would still be
// registered after the dialog is disabled.
void AutopilotTicketAlertController::OnDisable() {
    EventManager::RemoveEventListener("ProfileResourcesChanged",
                                      Events::EventHandler::Bind(this, &AutopilotTicketAlertController::OnResourcesChanged));
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &AutopilotTicketAlertController::OnCloseAllDialogs));
}

void AutopilotTicketAlertController::OnResourcesChanged(Events::Event&) {
    if (auto* context = Context()) context->UpdateContext();
}

void AutopilotTicketAlertController::OnCloseAllDialogs(Events::Event&) {
    Close(false);
}

void AutopilotTicketAlertController::OnClickToBuyX1() {
    if (auto* context = Context()) Buy(context->priceTo1, 1);
}

void AutopilotTicketAlertController::OnClickToBuyXPack() {
    if (auto* context = Context()) Buy(context->priceToPack, context->pack);
}

void AutopilotTicketAlertController::Buy(int price, int amount) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    const int gold = Gold();
    // The balance is read again at the click and does not depend on the button state. With 50 gold
    // and a price of 63 the gold dialog is given the missing 13, and nothing is bought.
    if (gold < price) {
        if (UiController* ui = UiController::InstanceIfAny())
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD)) alert->Initialize(price - gold);
        return;
    }
    // Price and amount are copies, so a refresh of the context after the payment cannot change how
    // many tickets are granted.
    UserProfileExtensions::RemoveResource(*user, "gold", price, "na", kTicket);
    Grant(amount);
}

void AutopilotTicketAlertController::Grant(int amount) {
    const auto& user = GlobalData::UserProfile;
    // Checked here as well because the video path arrives without passing through Buy.
    if (!user) return;
    UserProfileExtensions::AddResource(*user, kTicket, amount, "na", "na");
    // Without a UI only the reward dialog is skipped; the tickets are already in the profile.
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize({ResourceItem(kTicket, amount)});
    // Sent after the tickets are added, so that a save made on this event includes them.
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}

void AutopilotTicketAlertController::OnClickToShowAdvt() {
    StartRoutine(ShowAdvt());
}

engine::Routine AutopilotTicketAlertController::ShowAdvt() {
    UiController* ui = UiController::InstanceIfAny();
    auto* alert = ui ? ui->ShowDialog<AdsAlertController>(DialogNameConstants::ALERT_ADS) : nullptr;
    if (!alert) co_return;
    alert->Initialize(AdsTypes::RewardedVideo, AdsPlacementTypes::AutopilotTicket);
    // The pointer form of any_cast gives null for an empty or differently typed value where the
    // other form would throw; both cases are logged as "False".
    auto text = [](const std::any& result) {
        const bool* value = std::any_cast<bool>(&result);
        return std::string(value && *value ? "True" : "False");
    };
    Console::Log("AdsAlertController result: " + text(alert->Result()));
    // Shared between this routine and the wait, so the value outlives the suspension and can be
    // read on resuming.
    auto result = std::make_shared<std::any>();
    co_yield alert->Wait(result);
    Console::Log("<b>AdsAlertController</b> result: <b>" + text(*result) + "</b>");
    const bool* watched = std::any_cast<bool>(result.get());
    // Only a bool that is true earns the tickets; an empty result, another type or false ends the
    // routine without a grant.
    if (!watched || !*watched) co_return;
    // The context is fetched after the wait and not kept across it, so the amount is the one in
    // force when the video ends.
    if (auto* context = Context()) Grant(context->countForAds);
}

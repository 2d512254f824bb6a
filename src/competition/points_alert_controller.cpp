/** @file points_alert_controller.cpp The points alerts' price, purchase and listeners. */
#include "competition/points_alert_controller.h"

#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/utils/color_utils.h"
#include "economy/gold_alert_controller.h"
#include "economy/rewards_controller.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Prices an amount of points in gold and carries out the purchase. `Price` must run before
// `Exchange`, which relies on the `amount`, `invertPrice` and `fullPrice` it stores. `rules_` sets
// which points are sold and whether a missing price is refused or counted as 1. `Colour` tints a
// text with its resource's configured colour and leaves it alone if the text, the configuration or
// the colour is missing.
void Colour(const engine::Handle<engine::ui::Text>& handle, std::string_view resource) {
    auto* text = handle.Get();
    const auto& config = GlobalData::Configurations;
    if (!text || !config) return;
    for (const auto& row : config->Resources)
        if (row.id == resource && !row.fontColor.empty()) text->color = Utils::ColorUtils::HexToColorRGB(row.fontColor);
}

}  // namespace

void PointsAlertController::Awake() {
    Colour(AmountText, rules_.points);
    Colour(GoldText, "gold");
}

void PointsAlertController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &PointsAlertController::OnCloseAllDialogs));
}

void PointsAlertController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &PointsAlertController::OnCloseAllDialogs));
}

void PointsAlertController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void PointsAlertController::WarnNoPrice() const {
    Console::Warning(std::string("[") + rules_.tag + "] \"goldForCups\" is " + std::to_string(invertPrice) + ": " +
                     rules_.noPriceNote);
}

// At 10 points a gold, 25 points cost 25 / 10 = 2 plus 1 for the remainder, so 3 gold; 20 points
// cost 2. `NoPrice` is asked before the division, so a refused price of 0 never becomes a divisor.
void PointsAlertController::Price(int value) {
    amount = value;
    invertPrice = ConfigurationsExtensions::GetConstantInt("goldForCups");
    if (!rules_.refusesNoPrice && invertPrice < 1) {
        WarnNoPrice();
        invertPrice = 1;
    }
    // Rounded up in whole numbers: the quotient of two ints needs no floating point.
    fullPrice = NoPrice() ? 0 : amount / invertPrice + (amount % invertPrice > 0 ? 1 : 0);
}

void PointsAlertController::Exchange() {
    // A refused price leaves `fullPrice` at 0, which a player without gold could pay, so these
    // cases must end before the balance is compared. Only the missing price is logged.
    if (rules_.refusesNoPrice) {
        if (invertPrice <= 0) {
            WarnNoPrice();
            return;
        }
        if (amount < 1) return;
    }
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    UiController* ui = UiController::Instance();
    // With 2 gold against a price of 3, the gold alert is told that 1 is missing, and nothing is
    // booked.
    if (gold < fullPrice) {
        if (ui)
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD)) alert->Initialize(fullPrice - gold);
        return;
    }
    const std::string points(rules_.points);
    UserProfileExtensions::AddResource(*user, "gold", -fullPrice, rules_.source, points);
    UserProfileExtensions::AddResource(*user, points, amount, rules_.source, "na");
    // The purchase is already booked here, so it holds even without a `UiController`; only the
    // rewards dialog is left out.
    if (ui)
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize({DataModel::Constants::ResourceItem{points, amount}});
    // Sent after both bookings, so a save covers the gold paid and the points gained together.
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}

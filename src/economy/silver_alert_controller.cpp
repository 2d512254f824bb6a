/** @file silver_alert_controller.cpp The silver alert's price and exchange. */
#include "economy/silver_alert_controller.h"

#include <cmath>
#include <string>

#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/utils/color_utils.h"
#include "economy/dialog_back_key.h"
#include "economy/gold_alert_controller.h"
#include "economy/market_controller.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Sells a missing amount of silver for gold, or leads to the market instead. SetAmount stores the
// amount and its price, and Exchange relies on both, so it must be called first; with the initial
// amount of 0 an exchange does nothing. Exchange either pays at once or opens the gold alert for
// what is lacking. The market is reused when one exists and otherwise opened by a routine behind
// the splash screen.
void TakeColour(engine::Handle<engine::ui::Text>& label, const char* resourceId) {
    if (auto* text = label.Get())
        if (const ResourceConfig* row = ResourceContainer::FindResource(resourceId))
            text->color = Utils::ColorUtils::HexToColorRGB(row->fontColor);
}

int GoldForSilver() {
    // A missing constant falls back silently; only a present but unusable value is logged.
    if (!ConfigurationsExtensions::HasConstant("goldForSilver")) return 1;
    const int value = ConfigurationsExtensions::GetConstantInt("goldForSilver");
    // Zero would divide by zero in SetAmount and a negative rate would give a negative price.
    if (value > 0) return value;
    Console::Warning("[SilverAlertController] goldForSilver is " + std::to_string(value) + ", taken as 1",
                     ConsoleChannelType::Default);
    return 1;
}

}  // namespace

void SilverAlertController::Awake() {
    TakeColour(AmountText, "silver");
    TakeColour(GoldText, "gold");
}

void SilverAlertController::SetAmount(int _amount) {
    amount = _amount;
    if (auto* label = AmountText.Get()) label->text = std::to_string(amount);
    invertPrice = GoldForSilver();
    // The division is done in double so that the remainder counts: 250 silver at 100 per gold is
    // 2.5, which becomes 3, where integer division would give 2.
    fullPrice = static_cast<int>(std::ceil(static_cast<double>(amount) / invertPrice));
    if (auto* label = BuyText.Get()) label->text = std::to_string(fullPrice);
}

void SilverAlertController::Exchange() {
    auto& user = GlobalData::UserProfile;
    if (amount < 1 || !user) return;
    UiController* ui = UiController::InstanceIfAny();
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    // With a price of 3 and 1 gold in hand, the gold alert asks for 2. This alert stays open, so
    // the exchange can be tried again.
    if (gold < fullPrice) {
        if (ui)
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD))
                alert->Initialize(fullPrice - gold);
        return;
    }
    UserProfileExtensions::AddResource(*user, "gold", -fullPrice, "na", "silver");
    // The player gets exactly `amount`, not what the rounded price would buy: 3 gold at 100 still
    // brings 250 silver when 250 were missing.
    UserProfileExtensions::AddResource(*user, "silver", amount, "na", "na");
    if (ui)
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize({{"silver", amount}});
    // Sent after both balances have changed, so the save does not catch gold taken without silver
    // given.
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}

void SilverAlertController::OnClickGoToMarket() {
    if (auto* market = engine::Engine::Current().FindObjectOfType<MarketController>()) {
        market->Initialize(MarketControllerTab::ConvertGold);
        Close(true);
        return;
    }
    StartRoutine(ShowMarket());
}

engine::Routine SilverAlertController::ShowMarket() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET))
            market->Initialize(MarketControllerTab::ConvertGold);
    // The market stand-in does not take the overlay down itself.
    if (SplashScreenController::IsInstantiated()) SplashScreenController::Instance()->HideImmidiately();
    // Closing comes last because this routine runs on the alert itself.
    Close(true);
}

void SilverAlertController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

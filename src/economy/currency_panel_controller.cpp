/** @file currency_panel_controller.cpp The currency strip's numbers, counts and buttons. */
#include "economy/currency_panel_controller.h"

#include <algorithm>
#include <cstdlib>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/market_controller.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Gives a copy of the label's text, or nullopt when the handle resolves to no label, so callers
// can tell a missing label from an empty one.
std::optional<std::string> TextOf(const engine::Handle<engine::ui::Text>& field) {
    const auto* label = field.Get();
    return label ? std::optional(label->text) : std::nullopt;
}

// Does nothing when the label is missing. Members must call it as `::Write`, because inside the
// class the plain name finds the member Write, which takes a resource id and an amount.
void Write(engine::Handle<engine::ui::Text>& field, const std::string& text) {
    if (auto* label = field.Get()) label->text = text;
}

// OnEnable and OnDisable use these by position: 0 goes with the silver handler, 1 with gold, 2
// with fuel. Reordering the list would cross the handlers.
constexpr const char* kEvents[] = {"SILVER_UPDATED", "GOLD_UPDATED", "FUEL_UPDATED"};

}  // namespace

std::optional<std::string> CurrencyPanelController::Silver() const { return TextOf(SilverField); }
void CurrencyPanelController::SetSilver(const std::string& text) { ::Write(SilverField, text); }
std::optional<std::string> CurrencyPanelController::Gold() const { return TextOf(GoldField); }
void CurrencyPanelController::SetGold(const std::string& text) { ::Write(GoldField, text); }
std::optional<std::string> CurrencyPanelController::Fuel() const { return TextOf(FuelField); }
// Expects the bare amount and adds the limit: "3" becomes "3/5" when maxFuel is 5. Fuel() returns
// the whole label, so passing its result back in here would add the limit twice.
void CurrencyPanelController::SetFuel(const std::string& text) {
    ::Write(FuelField, text + "/" + std::to_string(maxFuel));
}

void CurrencyPanelController::Awake() {
    // Without a configuration, or without a "fuel" row, maxFuel keeps the value it already had.
    // The first matching row wins.
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->ResourcesRecharge)
            if (row.resource == "fuel") {
                maxFuel = row.maxAmount;
                break;
            }
}

void CurrencyPanelController::OnEnable() {
    // Each registration here has a matching removal in OnDisable with the same event and method;
    // add or drop them in pairs.
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &CurrencyPanelController::OnResourcesChanged));
    EventManager::AddEventListener(kEvents[0], Events::EventHandler::Bind(this, &CurrencyPanelController::OnSilverUpdated));
    EventManager::AddEventListener(kEvents[1], Events::EventHandler::Bind(this, &CurrencyPanelController::OnGoldUpdated));
    EventManager::AddEventListener(kEvents[2], Events::EventHandler::Bind(this, &CurrencyPanelController::OnFuelUpdated));
    // Written at once and not counted: the strip hears no events while disabled, so the labels may
    // be out of date by any amount.
    UpdateCurrency(false);
}

void CurrencyPanelController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &CurrencyPanelController::OnResourcesChanged));
    EventManager::RemoveEventListener(kEvents[0], Events::EventHandler::Bind(this, &CurrencyPanelController::OnSilverUpdated));
    EventManager::RemoveEventListener(kEvents[1], Events::EventHandler::Bind(this, &CurrencyPanelController::OnGoldUpdated));
    EventManager::RemoveEventListener(kEvents[2], Events::EventHandler::Bind(this, &CurrencyPanelController::OnFuelUpdated));
    // A stopped routine does not clear its reference itself.
    silverAni_ = {};
    // Left set, these ids would keep IsCounting true and make the next animated update stop a
    // routine that has already ended.
    goldAni_ = {};
    fuelAni_ = {};
}

void CurrencyPanelController::UpdateCurrency(bool withAni) {
    UpdateSilver(withAni);
    UpdateGold(withAni);
    UpdateFuel(withAni);
}

void CurrencyPanelController::UpdateSilver(bool withAni) { UpdateNumber("silver", withAni); }
void CurrencyPanelController::UpdateGold(bool withAni) { UpdateNumber("gold", withAni); }
void CurrencyPanelController::UpdateFuel(bool withAni) { UpdateNumber("fuel", withAni); }

// A change to one of the three refreshes all of them. A number that did not change counts from its
// shown value to the same value, so it stands still, yet IsCounting reports it until that run
// ends. With usingOnResourcesUpdated off, only the three named events start counts.
void CurrencyPanelController::OnResourcesChanged(Events::Event& e) {
    if (!usingOnResourcesUpdated) return;
    // The cast is unchecked and holds because this handler is registered only for
    // ProfileResourcesChangedEvent::ID.
    const std::string& id = static_cast<ProfileResourcesChangedEvent&>(e).ResourceId();
    if (id == "silver" || id == "gold" || id == "fuel") UpdateCurrency(true);
}

// Any id other than "silver" or "gold" lands on fuel, as it does in IsCounting, Write and Shown. A
// fourth resource would need a branch in all four.
CurrencyPanelController::Count& CurrencyPanelController::CountOf(const std::string& resourceId) {
    return resourceId == "silver" ? silverAni_ : resourceId == "gold" ? goldAni_ : fuelAni_;
}

bool CurrencyPanelController::IsCounting(const std::string& resourceId) const {
    const Count& count = resourceId == "silver" ? silverAni_ : resourceId == "gold" ? goldAni_ : fuelAni_;
    return count.routine.has_value();
}

void CurrencyPanelController::Write(const std::string& resourceId, int amount) {
    const std::string text = std::to_string(amount);
    if (resourceId == "silver") SetSilver(text);
    else if (resourceId == "gold") SetGold(text);
    else SetFuel(text);
}

int CurrencyPanelController::Shown(const std::string& resourceId) const {
    const auto text = resourceId == "silver" ? Silver() : resourceId == "gold" ? Gold() : Fuel();
    // Fuel reads "3/5": the number before the slash. Anything unreadable counts from 0.
    return text ? std::atoi(text->c_str()) : 0;
}

// The target amount comes from the profile, or is 0 when none is loaded. Without animation it goes
// straight to the label; otherwise a routine takes the label there from whatever it shows now,
// even halfway through an earlier count.
void CurrencyPanelController::UpdateNumber(const std::string& resourceId, bool withAni) {
    const auto& user = GlobalData::UserProfile;
    const int amount = user ? UserProfileExtensions::GetResource(*user, resourceId) : 0;
    if (!withAni) {
        Write(resourceId, amount);
        return;
    }
    Count& count = CountOf(resourceId);
    // The earlier count must end first, or two routines would write different numbers to the same
    // label.
    if (count.routine) StopRoutine(*count.routine);
    count.routine.reset();
    // Started from the shown number, the count is seen; from the new amount it would stand still.
    const int from = Shown(resourceId);
    // CountRoutine yields at least once before it clears this id, so the assignment cannot
    // overwrite that reset, even if the routine takes its first step inside StartRoutine.
    count.routine = StartRoutine(CountRoutine(resourceId, from, amount));
}

// Takes the id by value, since the coroutine outlives the call that started it and a reference
// could dangle. Going from 100 to 200 with animationTime 1, it writes 100 first, 125 after a
// quarter of a second and 200 once the second is over.
engine::Routine CurrencyPanelController::CountRoutine(std::string resourceId, int from, int to) {
    float elapsed = 0;
    float t = 0;
    bool first = true;
    for (;;) {
        // The first pass adds no time, so the count opens on the starting number and not one frame
        // ahead.
        if (!first) elapsed += engine::Time::DeltaTime();
        first = false;
        // Tested before t is recomputed, so the final number is written and yielded once before
        // the loop ends; IsCounting turns false one step after that number appears.
        if (t >= 1) break;
        // An animationTime of zero or less skips the division and jumps to the end value on the
        // first pass.
        t = animationTime > 0 ? std::clamp(elapsed / animationTime, 0.0f, 1.0f) : 1.0f;
        Write(resourceId, from + static_cast<int>((to - from) * t));
        co_yield nullptr;
    }
    // Reached only when the count runs to its end. Whoever stops it early has to clear the id, as
    // UpdateNumber does.
    CountOf(resourceId).routine.reset();
}

void CurrencyPanelController::OnClickMarket() { ShowMarketAtTab(MarketControllerTab::Crates); }
void CurrencyPanelController::OnGoldButtonHandler() { ShowMarketAtTab(MarketControllerTab::Gold); }
void CurrencyPanelController::OnSilverButtonHandler() { ShowMarketAtTab(MarketControllerTab::ConvertGold); }

void CurrencyPanelController::ShowMarketAtTab(MarketControllerTab tab) { StartRoutine(ShowMarket(tab)); }

void CurrencyPanelController::OnFuelButtonHandler() {
    if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::RESTORE_SHARE_FUEL);
}

// Yields on the splash screen before opening the market, so the dialog is built behind the
// overlay.
engine::Routine CurrencyPanelController::ShowMarket(MarketControllerTab tab) {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    // The controllers are looked up after the yield because they may have gone in the meantime. If
    // the market does not open, control still reaches the hide below and the overlay is not left
    // standing.
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET)) market->Initialize(tab);
    // The market stand-in does not take the overlay down itself.
    if (SplashScreenController::IsInstantiated()) SplashScreenController::Instance()->HideImmidiately();
}

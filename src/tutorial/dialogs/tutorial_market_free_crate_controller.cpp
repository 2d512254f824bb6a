/** @file tutorial_market_free_crate_controller.cpp The steps of the market free-crate tutorial. */
#include "tutorial/dialogs/tutorial_market_free_crate_controller.h"

#include "core/event_manager.h"
#include "economy/market_controller.h"
#include "engine/game_object.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localize_tmp_text.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Leads the player through four overlays in turn: market, crate, open and close. A click acts on
// the game, ends its own step and starts the next; the last one hands over to the car-list
// tutorial and saves. From the open click on, the remembered free-item timer is compared with the
// profile's to pick the closing hint.
void TutorialMarketFreeCrateController::Awake() {
    HideAll();
    StartStep(canvasButtonMarket);
}

void TutorialMarketFreeCrateController::OnClickMarket() {
    if (openingMarket_) return;
    openingMarket_ = true;
    StartRoutine(ShowMarketWithPreloader());
}

// The market step ends only after the splash and the wait, so its target can be pressed meanwhile.
// Nothing clears openingMarket_, so this routine runs once per dialog.
engine::Routine TutorialMarketFreeCrateController::ShowMarketWithPreloader() {
    co_yield ShowSplash();
    if (auto* ui = UiController::InstanceIfAny())
        if (auto* market = ui->ShowDialog<MarketController>(DialogNameConstants::MARKET))
            market->Initialize(MarketControllerTab::Cards);
    co_yield engine::WaitForSeconds{kMarketWait};
    EndStep(canvasButtonMarket);
    StartStep(canvasButtonCrate, true);
}

void TutorialMarketFreeCrateController::OnClickCrate() {
    EventManager::DispatchEvent("TUTORIAL_OPEN_CONFIRM_DIALOG");
    EndStep(canvasButtonCrate);
    StartStep(canvasButtonOpen, true);
}

void TutorialMarketFreeCrateController::OnClickOpen() {
    // Read before the event goes out: if handling it already moved the timer, a later reading
    // would equal the new value and the taking would go unnoticed.
    if (const DataModel::ProfileData* profile = GlobalData::Profile()) takenBefore_ = profile->freeMarketItemTimer;
    EventManager::DispatchEvent("TUTORIAL_OPEN_CRATE");
    EndStep(canvasButtonOpen);
    StartStep(canvasClose);
    ShowCloseHint();
}

void TutorialMarketFreeCrateController::Update() {
    // The video's answer may come any frame after the open target.
    if (takenBefore_) ShowCloseHint();
}

void TutorialMarketFreeCrateController::ShowCloseHint() {
    auto* overlay = canvasClose.Get();
    if (!overlay) return;
    const DataModel::ProfileData* profile = GlobalData::Profile();
    // With 10:00 remembered, a timer still at 10:00 gives the no-crate hint and one at 10:05 the
    // crate hint. Without a profile or a remembered time it is the no-crate hint.
    const bool taken = profile && takenBefore_ && profile->freeMarketItemTimer != *takenBefore_;
    for (engine::GameObject* child : overlay->gameObject().children()) {
        auto* hint = child->name() == "Hint" ? child->GetComponent<LocalizeTMPText>() : nullptr;
        const char* key = taken ? kCloseHint : kCloseHintNoCrate;
        // Update may come here every frame, so the text is refreshed only when the key changes.
        if (!hint || hint->key == key) continue;
        hint->key = key;
        hint->UpdateValue("", "");
    }
}

void TutorialMarketFreeCrateController::OnClickClose() {
    // Sent before the next tutorial is shown, so that the request to close everything does not
    // reach that dialog too.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::TUTORIAL_MAP_TO_CARLIST);
    EndStep(canvasClose);
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}

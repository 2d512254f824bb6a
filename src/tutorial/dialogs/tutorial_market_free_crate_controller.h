/** @file tutorial_market_free_crate_controller.h The market free-crate tutorial: the market at its cards, the free item, its confirmation. */
#pragma once

#include <optional>

#include "core/date_time.h"
#include "tutorial/dialogs/tutorial_dialog.h"

class TutorialMarketFreeCrateController : public TutorialDialog {
public:
    static constexpr float kMarketWait = 0.25f;
    engine::Handle<engine::ui::CanvasGroup> canvasButtonMarket, canvasButtonCrate, canvasButtonOpen, canvasClose;

    void OnClickMarket();
    void OnClickCrate();
    void OnClickOpen();
    void OnClickClose();

    static constexpr const char* kCloseHint = "tutorial_hint_TutorialMarketFreeCrate_canvasClose";
    static constexpr const char* kCloseHintNoCrate = "tutorial_hint_TutorialMarketFreeCrate_canvasCloseNoCrate";

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine ShowMarketWithPreloader();
    /// The close step says the crate came only once the free item was taken: a video that
    /// failed or was skipped leaves it in the market.
    void ShowCloseHint();
    bool openingMarket_ = false;  // the market target stays pressable until its routine ends
    std::optional<DateTime> takenBefore_;  // the free item's last taking when the open target was pressed
};

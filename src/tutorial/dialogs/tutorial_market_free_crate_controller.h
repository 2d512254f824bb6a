/** @file tutorial_market_free_crate_controller.h The market free-crate tutorial: the market at its cards, the free item, its confirmation. */
#pragma once

#include "tutorial/dialogs/tutorial_dialog.h"

class TutorialMarketFreeCrateController : public TutorialDialog {
public:
    static constexpr float kMarketWait = 0.25f;
    engine::Handle<engine::ui::CanvasGroup> canvasButtonMarket, canvasButtonCrate, canvasButtonOpen, canvasClose;

    void OnClickMarket();
    void OnClickCrate();
    void OnClickOpen();
    void OnClickClose();

protected:
    void Awake() override;

private:
    engine::Routine ShowMarketWithPreloader();
    bool openingMarket_ = false;  // the market target stays pressable until its routine ends
};

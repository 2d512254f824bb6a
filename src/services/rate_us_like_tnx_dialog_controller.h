/** @file rate_us_like_tnx_dialog_controller.h The rate-us chain's thanks to a player who likes the game. */
#pragma once

#include "ui/dialog_controller.h"

class RateUsLikeTnxDialogController : public DialogController {
public:
    void OnCloseBtnClickHandler() { Close(false); }

protected:
    /// "rate_us_like_tnx_desc1" with the player's nickname, and "rate_us_like_tnx_desc2".
    void Start() override;
};

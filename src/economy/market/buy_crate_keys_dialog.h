/** @file buy_crate_keys_dialog.h "BuyCrateKeys": the bank's key-for-gold tile on its own, opened from the four-keys crates. */
#pragma once

#include "ui/dialog_controller.h"

/// The tile is the bank's seller: the dialog only holds it, the keys held beside it, and Close.
class BuyCrateKeysDialog : public DialogController {
public:
    static void RegisterTemplates();

protected:
    void Update() override;
};

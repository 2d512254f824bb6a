/** @file buy_dialog_controller.h A small gold-price dialog: the price asked and the gold held. */
#pragma once

#include <memory>

#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class BuyDialogContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<int> Price{this, "Price"};
    engine::ui::ObservableProperty<int> Gold{this, "Gold"};
};

/// Nothing opens it yet; its template is left to whoever does.
class BuyDialogController : public DialogController {
public:
    /// False (logged) when the dialog's bound view model is not a `BuyDialogContext`.
    bool Initialize(int price);
};

/** @file gold_alert_controller.h The alert "Alerts/GoldAlert": the missing gold and a bank pack that covers it. */
#pragma once

#include <array>

#include "engine/handle.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_utils.h"

namespace engine::ui {
class Text;
}
class BankItemInfoController;

class GoldAlertController : public DialogController, public DialogUtils::IAmountAlert {
public:
    static constexpr std::array<const char*, 6> ids{"bankitem_gold_1", "bankitem_gold_2", "bankitem_gold_3",
                                                    "bankitem_gold_4", "bankitem_gold_5", "bankitem_gold_6"};

    engine::Handle<engine::ui::Text> Amount;
    engine::Handle<BankItemInfoController> bankItem;
    int need = 0;

    /// Shows the need and the first pack whose main prize exceeds it (else the last there is).
    void Initialize(int _need);
    void SetAmount(int missing) override { Initialize(missing); }
    /// The market at its gold section; closes with true.
    void OnNextBtnHandler();
    void OnCloseBtnHandler() { Close(false); }

protected:
    void Awake() override;
    void Update() override;
};

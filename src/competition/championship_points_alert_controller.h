/** @file championship_points_alert_controller.h The alert "Alerts/ChampionshipPointsAlert": missing championship points for gold. */
#pragma once

#include "core/event.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_utils.h"

/// Opened through the resource alerts, which call `SetAmount`. Closes with false on
/// "CLOSE_ALL_DIALOGS" and after an exchange.
class ChampionshipPointsAlertController : public DialogController, public DialogUtils::IAmountAlert {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Alerts/ChampionshipPointsAlert";

    engine::Handle<engine::ui::Text> AmountText, GoldText;
    int amount = 0;
    /// Points per gold, the constant "goldForCups".
    int invertPrice = 0;
    int fullPrice = 0;

    /// Below 1 offers nothing to buy; a price constant of 0 or less shows no price.
    void SetAmount(int value) override;
    /// Pays `fullPrice` gold for `amount` points, or opens the gold alert with the gold missing.
    void OnNextBtnHandler();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event&);
};

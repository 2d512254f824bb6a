/** @file league_points_alert_controller.h The alert "Alerts/LeaguePointsAlert": the league points a price asks, sold for gold. */
#pragma once

#include "core/event.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_utils.h"

/// Opened by the resource alerts with the whole price asked, which it sells at "goldForCups"
/// points a gold. Closes with false on "CLOSE_ALL_DIALOGS" and after a purchase.
class LeaguePointsAlertController : public DialogController, public DialogUtils::IAmountAlert {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Alerts/LeaguePointsAlert";

    engine::Handle<engine::ui::Text> AmountText, GoldText;
    int amount = 0;
    /// League points per gold; a constant of 0 or less counts as 1.
    int invertPrice = 0;
    int fullPrice = 0;

    void SetAmount(int value) override;
    void OnNextBtnHandler() { Exchange(); }
    /// Pays `fullPrice` gold for `amount` points, or opens the gold alert with the gold missing
    /// and stays open.
    void Exchange();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event&);
};

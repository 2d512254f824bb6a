/** @file championship_points_alert_controller.h The alert "Alerts/ChampionshipPointsAlert": missing championship points for gold. */
#pragma once

#include "competition/points_alert_controller.h"

/// Opened through the resource alerts, which call `SetAmount`.
class ChampionshipPointsAlertController : public PointsAlertController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Alerts/ChampionshipPointsAlert";

    ChampionshipPointsAlertController();

    /// Below 1 offers nothing to buy; a price constant of 0 or less shows no price.
    void SetAmount(int value) override;
    /// Pays `fullPrice` gold for `amount` points, or opens the gold alert with the gold missing.
    void OnNextBtnHandler() { Exchange(); }
};

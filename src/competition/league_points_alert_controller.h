/** @file league_points_alert_controller.h The alert "Alerts/LeaguePointsAlert": the league points a price asks, sold for gold. */
#pragma once

#include "competition/points_alert_controller.h"

/// Opened by the resource alerts with the whole price asked, which it sells at "goldForCups"
/// points a gold; a constant of 0 or less counts as 1.
class LeaguePointsAlertController : public PointsAlertController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/Alerts/LeaguePointsAlert";

    LeaguePointsAlertController();

    void SetAmount(int value) override;
    void OnNextBtnHandler() { Exchange(); }
    using PointsAlertController::Exchange;

    static void RegisterTemplate();
};

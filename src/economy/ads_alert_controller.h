/** @file ads_alert_controller.h The alert "Alerts/AdsAlert": a rewarded advertisement and its outcome. */
#pragma once

#include "core/event.h"
#include "platform/ads_event.h"
#include "ui/dialog_controller.h"

/// Closes with true when the advertisement was watched to its end, false on any other outcome
/// and on its OK button. A callback after the close reaches no one.
class AdsAlertController : public DialogController {
public:
    void Initialize(AdsTypes type, AdsPlacementTypes placement);
    void OnClickOk() { Close(false); }

protected:
    void OnDestroy() override;

private:
    void OnAdsCallback(Events::Event& e);
    bool listening_ = false;
};

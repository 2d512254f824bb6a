/** @file ads_alert_controller.h The alert "Alerts/AdsAlert": a rewarded advertisement and its outcome. */
#pragma once

#include <memory>

#include "core/event.h"
#include "engine/ui/view_model.h"
#include "platform/ads_event.h"
#include "ui/dialog_controller.h"

class AdsAlertAlertContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsShow{this, "IsShow", false};
    engine::ui::ObservableProperty<bool> IsError{this, "IsError", false};
};

/// Closes with true when the advertisement was watched to its end, false on any other outcome
/// and on its button. The first callback closes it, whatever placement it names; later ones
/// reach no one.
class AdsAlertController : public DialogController {
public:
    std::shared_ptr<AdsAlertAlertContext> context;
    AdsTypes adsType = AdsTypes::RewardedVideo;
    AdsPlacementTypes adsPlacementType = AdsPlacementTypes::Undefined;

    bool IsInit() const { return isInit_; }
    void Initialize(AdsTypes type, AdsPlacementTypes placement);
    void OnOkBtnHandler() { Close(false); }

    using DialogController::Close;
    void Close(const std::any& result) override;

protected:
    void OnDestroy() override;

private:
    void OnAdsCallbackHandler(Events::Event& e);
    void StopListening();
    bool listening_ = false;
    bool isInit_ = false;
};

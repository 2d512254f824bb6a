/** @file crate_open_ads_alert_controller.h An alert offering a rewarded video for a crate; nothing opens it yet. */
#pragma once

#include <memory>

#include "core/event.h"
#include "engine/asset.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

/// Grants nothing: a completed video only closes it, with false.
class CrateOpenAdsAlertController : public DialogController {
public:
    engine::Handle<engine::ui::Image> crateImg;

    void Initialize(std::shared_ptr<engine::Sprite> sprite);
    void OnClickAds();
    /// Closes with false, then closes every other open dialog.
    void OnClickClose();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdsCallbackHandler(Events::Event& e);
};

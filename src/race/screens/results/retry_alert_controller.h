/** @file retry_alert_controller.h The alert "Alerts/RetryAlert": a retry bought with gold or a video. */
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class Text;
}

/// Closes with true once the retry is paid for; any other close gives no result.
class RetryAlertController : public DialogController {
public:
    engine::Handle<engine::ui::Text> priceGoldText;
    engine::Handle<engine::ui::Text> descriptionText;
    int priceGold = 0;
    int wins = 0;
    std::string description;

    void Initialize(int wins);
    /// Pays "retry_race_price" gold when the player holds it; else stays open.
    void OnClickGold();
    void OnClickAds();

protected:
    void Awake() override;

private:
    engine::Routine AdsRoutine();
};

/** @file mono_series_cog_alert_controller.h The alert "Alerts/MonoSeriesCogAlert": the entry cog a car lacks, and the way to its garage. */
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

class MonoSeriesCogAlertController : public DialogController {
public:
    engine::Handle<engine::ui::Text> cogText;
    std::string model;

    void Initialize(const std::string& carModel, int entryCog);
    void OnClickToGarage();
};

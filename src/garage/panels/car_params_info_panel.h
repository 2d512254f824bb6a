/** @file car_params_info_panel.h Nine parameter bars of a changed car record against the current one. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "profile/car_data.h"

class CarParameterDynamicController;
class UCardComboPanel;

class CarParamsInfoPanel : public engine::Component {
public:
    engine::Handle<UCardComboPanel> comboPanel;
    engine::Handle<CarParameterDynamicController> acceleration, maxSpeed, gearbox, grip, control, nitroAcceleration,
        nitroGeneration, nitroTime, collision;

    /// Changes neither record.
    void UpdateContext(const DataModel::CarData& carDataNew, const DataModel::CarData& carDataOriginal);
};

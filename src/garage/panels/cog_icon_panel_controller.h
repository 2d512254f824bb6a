/** @file cog_icon_panel_controller.h The tech level badge of the active car. */
#pragma once

#include <memory>

#include "core/event.h"
#include "engine/component.h"
#include "garage/panels/car_info_panel_context.h"
#include "profile/car_data.h"

class CogIconPanelController : public engine::Component {
public:
    std::shared_ptr<CogIconPanelContext> context;
    std::shared_ptr<DataModel::CarData> carData;

    /// Nothing without an active car.
    void UpdateContext();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent(Events::Event&) { UpdateContext(); }
};

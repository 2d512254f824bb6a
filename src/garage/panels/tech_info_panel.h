/** @file tech_info_panel.h One car's technical card: class, rating, stars and nine driving parameters, alone or against the current record. */
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "garage/panels/tech_info_panel_context.h"
#include "profile/car_data.h"

class UCardComboPanel;

/// Fills `TechInfoPanelContext` on request; it listens to nothing and saves or dispatches nothing.
/// Public API:
/// - `UpdateContext(model)`: single mode for the model's car from the car state manager's list
///   (the player's record, or the showcase record of an unowned car); an empty or unlisted model
///   leaves the panel as it is.
/// - `UpdateContext(car)`: single mode for one record. Values and bars are set, every overlay
///   (`...Add`) is 0, and no colour changes.
/// - `UpdateContext(carDataNew, carDataOriginal)`: comparison mode; the new record is shown,
///   changed values take `colorPositive` or `colorNegative`, the main bar carries the better
///   length and the overlay the worse. Neither record is changed.
/// - `UpdateCombo(car)`: the combo markers of the record's combo row at its stars, following
///   `comboPanel`'s met state; without a combo panel the markers are left alone.
/// - `RefreshParams(carDataOld)`: the current record's values and bars with default colours.
class TechInfoPanel : public engine::Component {
public:
    engine::ui::Color colorTextDefault{1, 1, 1, 1};
    engine::ui::Color colorProgressDefault{1, 1, 1, 1};
    engine::ui::Color colorPositive{0x88 / 255.0f, 0xAE / 255.0f, 0, 1};
    engine::ui::Color colorNegative{0.9f, 0.2f, 0.2f, 1};
    engine::Handle<UCardComboPanel> comboPanel;
    engine::Handle<engine::GameObject> comboMarkersAccelerationActive, comboMarkersAccelerationUnactive;
    engine::Handle<engine::GameObject> comboMarkersMaxSpeedActive, comboMarkersMaxSpeedUnactive;
    engine::Handle<engine::GameObject> comboMarkersGearboxActive, comboMarkersGearboxUnactive;
    engine::Handle<engine::GameObject> comboMarkersGripActive, comboMarkersGripUnactive;
    engine::Handle<engine::GameObject> comboMarkersNitroAccActive, comboMarkersNitroAccUnactive;
    /// From the context holder on the same object when the component wakes.
    std::shared_ptr<TechInfoPanelContext> context;

    void UpdateContext(const std::string& model);
    void UpdateContext(const DataModel::CarData& car);
    void UpdateContext(const DataModel::CarData& carDataNew, const DataModel::CarData& carDataOriginal);
    void UpdateCombo(const DataModel::CarData& car);
    void RefreshParams(const DataModel::CarData& carDataOld);

protected:
    void Awake() override;

private:
    void UpdateHeader(const DataModel::CarData& car);
};

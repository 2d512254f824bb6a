/** @file indicator_energy_context.h One energy cell: filled, and lit when it is among the cells a start takes. */
#pragma once

#include "engine/ui/view_model.h"

class IndicatorEnergyContext : public engine::ui::ViewModel {
public:
    IndicatorEnergyContext() = default;
    explicit IndicatorEnergyContext(bool isActive) : IndicatorEnergyContext(isActive, false) {}
    IndicatorEnergyContext(bool isActive, bool isLighting);
    ~IndicatorEnergyContext() override = default;

    engine::ui::ObservableProperty<bool> IsActive{this, "IsActive", false};
    engine::ui::ObservableProperty<bool> IsLighting{this, "IsLighting", false};
    /// Always reaches `OnActivityChanged`, even with the value held.
    void SetIsActive(bool value);

    /// Below `energyToStart` filled cells the first `energyToStart` are lit, else the last
    /// `energyToStart` filled ones; `maxEnergy` changes nothing.
    static bool SetActiveLighting(int energyToStart, int curEnergy, int maxEnergy, int index);

protected:
    virtual void OnActivityChanged(bool newState);
};

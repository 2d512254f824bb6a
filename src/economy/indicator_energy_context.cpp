/** @file indicator_energy_context.cpp Which energy cells are lit. */
#include "economy/indicator_energy_context.h"

// Goes through SetIsActive, but while this constructor runs the hook reached is the empty one of
// this class, not an override.
IndicatorEnergyContext::IndicatorEnergyContext(bool isActive, bool isLighting) {
    SetIsActive(isActive);
    IsLighting = isLighting;
}

void IndicatorEnergyContext::SetIsActive(bool value) {
    IsActive = value;
    OnActivityChanged(value);
}

void IndicatorEnergyContext::OnActivityChanged(bool) {}

// Indexes start at 0. With energyToStart 3, 5 filled cells light 2, 3 and 4, while 2 filled cells
// light 0, 1 and 2.
bool IndicatorEnergyContext::SetActiveLighting(int energyToStart, int curEnergy, int, int index) {
    if (curEnergy < energyToStart) return index >= 0 && index < energyToStart;
    return index >= curEnergy - energyToStart && index < curEnergy;
}

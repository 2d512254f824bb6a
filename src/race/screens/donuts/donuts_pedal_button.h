/** @file donuts_pedal_button.h The donuts screen's pedal: holding it is a finger on the screen. */
#pragma once

#include "car/drive/pedal_button.h"

/// While held, a touch of its own finger lies on the screen at its centre, so the donuts
/// input, which hears any touch, sees the pedal held.
class DonutsPedalButton : public PedalButton {
public:
    static constexpr int kFingerId = 41;

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

protected:
    void OnDisable() override;
};

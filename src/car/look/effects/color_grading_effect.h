/** @file color_grading_effect.h The cameras' colour grading, on exactly when the post-processing switch is. */
#pragma once

#include "car/look/effects/settings_observer.h"

class ColorGradingEffect : public SettingsObserver {
public:
    /// Whether the grading is applied (the component keeps listening while it is off).
    bool active = true;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Apply(const GameSettings& settings) override;

private:
    void OnPostProcessingChanged(Events::Event& e);
};

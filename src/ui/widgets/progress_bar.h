/** @file progress_bar.h Progress bars: the base, a radial one and a simple horizontal one. */
#pragma once

#include "engine/handle.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"

namespace engine {
class GameObject;
}

class ProgressBar : public engine::Component {
public:
    float percent = 0;
    /// The base ignores the value.
    virtual void Fill(float /*percent*/) {}
};

/// Sets its filler's fill amount every frame.
class ProgressBarRadial : public ProgressBar {
public:
    engine::Handle<engine::ui::Image> filler;
    void Fill(float value) override;

protected:
    void Update() override;
};

/// Fills the image of its `Filler` object horizontally; touches the image only when the value
/// changed.
class ProgressBarSimple : public ProgressBar {
public:
    engine::Handle<engine::GameObject> Filler;
    engine::Handle<engine::GameObject> rectTransform;
    float percentPrev = -1;
    engine::Handle<engine::ui::Image> image;

    void Fill(float value) override;

protected:
    void Awake() override;
    void Update() override;
};

/// Fills its target bar with a bound value.
class ProgressBarPercentageSetter : public engine::ui::SingleTargetSetter<ProgressBar, float> {
protected:
    void OnValueChanged(ProgressBar& target, const float& value) override { target.Fill(value); }
};

/** @file donuts_input.h The donuts car's one input: is anything held. */
#pragma once

#include "engine/component.h"

class SetActiveInputEvent;

/// Starts active, since nothing unlocks it in the donuts game; "SetActiveInput" false holds it
/// (nothing reads as held) until a true releases it.
class DonutsInput : public engine::Component {
public:
    /// A key, mouse button or finger is down, and the input is active.
    bool anyKey() const;
    bool active() const { return active_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSetActiveInput(SetActiveInputEvent& e);

    bool active_ = true;
};

/** @file self_disabled.h Switches its object off a while after each time it is enabled. */
#pragma once

#include "engine/component.h"

class SelfDisabled : public engine::Component {
public:
    /// Seconds of game time; they stand still while the time scale is 0.
    float lifetime = 3;

protected:
    void OnEnable() override;

private:
    engine::Routine DisableLater();
};

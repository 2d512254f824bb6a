/** @file style_panel_controller.h The abstract base of the panels inside a styling screen. */
#pragma once

#include "engine/component.h"

/// A panel inside a styling screen; each leaves itself its own way.
class StylePanelController : public engine::Component {
public:
    virtual void Return() = 0;
};

/** @file parameter_row_label.h One line of a parameter row: its name before the value the bar widget writes. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

/// Mirrors the (undrawn) value text into the drawn line "{name} {value}", in the value's colour,
/// so a row takes one line of text on the terminal.
class ParameterRowLabel : public engine::Component {
public:
    engine::Handle<engine::ui::Text> source;
    engine::Handle<engine::ui::Text> target;
    std::string name;

protected:
    void LateUpdate() override;

private:
    std::string shown_;
    bool first_ = true;
};

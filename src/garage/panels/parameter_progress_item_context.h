/** @file parameter_progress_item_context.h One line of a card's details: the parameter's value now and the next level's gain. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"

class ParameterProgressItemContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Parameter{this, "Parameter"};
    engine::ui::ObservableProperty<float> MaxValue{this, "MaxValue"};
    engine::ui::ObservableProperty<std::string> Value{this, "Value"};
    engine::ui::ObservableProperty<float> Progress{this, "Progress"};
    engine::ui::ObservableProperty<float> ProgressAdditional{this, "ProgressAdditional"};

    /// `param` a localisation key; `nextMult` 0 when the card has no next level.
    ParameterProgressItemContext(const std::string& param, float maxValue, float currMult, float nextMult);

    /// A double in its default text form (no trailing zeros).
    static std::string Text(double v);
};

/** @file parameter_progress_item_context.cpp The row's value and gain texts. */
#include "garage/panels/parameter_progress_item_context.h"

#include <sstream>

#include "core/utils/math_utils.h"
#include "state/localization_manager.h"

// Prepares one parameter line of a card: the value now, the gain at the next level and the two bar
// fractions. The constructor rounds the amounts and uses Text to print them, so 12.50 reads
// "12.5".
std::string ParameterProgressItemContext::Text(double v) {
    std::ostringstream out;
    out.precision(15);
    out << v;
    return out.str();
}

ParameterProgressItemContext::ParameterProgressItemContext(const std::string& param, float maxValue, float currMult,
                                                           float nextMult) {
    Parameter = LocalizationManager::Get(param);
    MaxValue = maxValue;
    Progress = currMult;
    ProgressAdditional = nextMult;
    const double current = Utils::MathUtils::Round(static_cast<double>(maxValue * currMult), 2);
    if (nextMult > 0) {
        // The gain is the next value less the rounded current one: a maximum of 200 with
        // multipliers 0.5 and 0.75 gives 150 - 100 = 50.
        const double gain = Utils::MathUtils::Round(static_cast<double>(maxValue * nextMult) - current, 2);
        Value = Text(current) + " <color=#88AE00>+" + Text(gain) + "</color>";
    } else {
        Value = Text(current);
    }
}

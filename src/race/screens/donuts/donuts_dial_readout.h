/** @file donuts_dial_readout.h The donuts gauge read back from its drawn parts, as text. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

class DonutsScreenController;
namespace engine::ui {
class Text;
}

/// Writes what the dial shows, from the needle's turn and the two band arcs' turn and fill:
/// the count "3/5", the needle's angle and a scale over the needle's 30°–300° range with the
/// stable band ('='), the increase band ('#') and the needle ('|').
class DonutsDialReadout : public engine::Component {
public:
    static constexpr float kScaleMin = 30, kScaleMax = 300, kCellDegrees = 10;

    engine::Handle<DonutsScreenController> screen;
    engine::Handle<engine::ui::Text> count;
    engine::Handle<engine::ui::Text> dial;

    /// The scale line for a needle angle and two bands (degrees).
    static std::string Scale(float needle, float increaseFrom, float increaseTo, float stableFrom,
                             float stableTo);

protected:
    void LateUpdate() override;
};

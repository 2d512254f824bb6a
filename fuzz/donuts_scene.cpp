/** @file donuts_scene.cpp Fuzz target: arbitrary text to the donuts place reader. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "race/kinds/donuts_scene_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const DonutsSceneData scene = DonutsSceneData::Read(text, errors);
    const DonutsCutsceneConfig& c = scene.curvesConfig;
    // Whatever it read, the figure can run on it: a positive divisor, a start before the end,
    // curves that evaluate to finite values.
    if (!(c.speedCoeff > 0) || !(c.startCurveTime >= 0 && c.startCurveTime < 1)) __builtin_trap();
    for (const auto* curve :
         {&c.carMoveCurve, &c.epicenterMoveCurve, &c.distanceCoeffCurve, &c.carBodyXRotateCurve,
          &c.carBodyZRotateCurve, &c.carWheelSteeringCurve})
        for (float t : {0.0f, 0.5f, 1.0f})
            if (!std::isfinite(curve->Evaluate(t))) __builtin_trap();
    return 0;
}

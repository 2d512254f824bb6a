/** @file menu_autorace.cpp Fuzz target: arbitrary text to the autorace cutscene reader. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "career/cutscene_menu_autorace_config_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const CutsceneMenuAutoraceConfigAsset asset = CutsceneMenuAutoraceConfigAsset::Read(text, errors);
    // Whatever it read, the cutscene can run on it: a finite length not below 0, a field of view
    // inside 0 .. 180, curves that evaluate to finite values.
    if (!(asset.camera.fov > 0 && asset.camera.fov < 180) || !std::isfinite(asset.camera.zDelta)) __builtin_trap();
    for (const auto* item : {&asset.carWin, &asset.carLoose}) {
        const float length = item->Duration();
        if (!std::isfinite(length) || length < 0) __builtin_trap();
        for (const auto* curve : {&item->carMoveCurve, &item->carYRotateCurve, &item->carBodyXRotateCurve,
                                  &item->carBodyZRotateCurve, &item->carWheelSteeringCurve, &item->smokeCurve})
            for (float t : {0.0f, length / 2, length})
                if (!std::isfinite(curve->Evaluate(t))) __builtin_trap();
    }
    return 0;
}

/** @file engine_sounds.cpp Fuzz target: arbitrary text to the engine sound set reader. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "audio/car_engine_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const CarEngineSoundsAsset set = CarEngineSoundsAsset::Read(text, "fuzz.json", errors);
    // Every layer that is not silent divides safely and evaluates to finite values.
    for (const CarEngineSound& sound : set.sounds) {
        if (sound.silent) continue;
        if (!(sound.naturalRPM >= 1) || !(sound.maximumRPM > sound.minimumRPM)) __builtin_trap();
        for (float rpm : {sound.minimumRPM, (sound.minimumRPM + sound.maximumRPM) / 2, sound.maximumRPM}) {
            const float volume = sound.volumeByRPM.Evaluate((rpm - sound.minimumRPM) / (sound.maximumRPM - sound.minimumRPM));
            if (!std::isfinite(volume) || !std::isfinite(rpm / sound.naturalRPM)) __builtin_trap();
        }
    }
    return 0;
}

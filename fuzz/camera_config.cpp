/** @file camera_config.cpp Fuzz target: arbitrary text to the race camera configuration reader. */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "race/screens/camera/race_camera_config_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = RaceCameraConfigReader::Read(text, "fuzz.json");
    const RaceCameraConfigAsset& asset = result.asset;
    // Whatever it read, the camera can work on it: enough start records, settings entries
    // present, curves that evaluate to finite values.
    if (asset.rivalsStartCutscenes.size() < RaceCameraConfigAsset::kStartRecords ||
        asset.playerStartCutscenes.size() < RaceCameraConfigAsset::kStartRecords || !asset.raceSettingsBrake)
        __builtin_trap();
    for (const auto& entry : asset.raceSettings) {
        if (!entry || entry->minDistance < 0 || entry->maxDistance < 0) __builtin_trap();
        const float v = entry->reachTargetCurve.Evaluate(0.5f);
        if (v != v) __builtin_trap();
    }
    RaceCameraConfigAsset copy;
    copy.Initialize();
    copy.UpdateFrom(asset);
    if (copy.raceSettings.size() != asset.raceSettings.size()) __builtin_trap();
    return 0;
}

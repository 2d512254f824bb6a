/** @file brake_track.cpp Fuzz target: arbitrary text to the brake track reader. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "race/kinds/brake_race_track.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = BrakeRaceTrackData::Read(text, "fuzz.json");
    if (!result.data) {
        if (result.errors.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    // What reads is a track the race can run on: a spline with finite points and both zones.
    const BrakeRaceTrackData& track = *result.data;
    if (track.knots.size() < 2 || !(track.startPlayerTime >= 0 && track.startPlayerTime <= 1)) __builtin_trap();
    const engine::BezierSpline spline(track.knots, track.loop);
    float t = track.startPlayerTime;
    const engine::Vector3 p = spline.MoveAlong(t, 10);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) __builtin_trap();
    bool finish = false, past = false;
    for (const auto& zone : track.zones) {
        finish = finish || zone.tag == "Finish";
        past = past || zone.tag == "FinishPoint";
        if (!(zone.size.x > 0 && zone.size.y > 0 && zone.size.z > 0)) __builtin_trap();
    }
    if (!finish || !past) __builtin_trap();
    return 0;
}

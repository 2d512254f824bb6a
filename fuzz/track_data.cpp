/** @file track_data.cpp Fuzz target: arbitrary text to a track's zone, traffic or obstacle reader (the first byte picks). */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "race/track/obstacles_data.h"
#include "race/track/track_file_reader.h"
#include "race/track/traffic_data.h"
#include "race/track/triggers_data.h"

namespace {

// Traps at once when a condition is false, which the fuzzer records as a crash on that input.
// Unlike assert, it stays active when NDEBUG is defined.
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// NaN fails both comparisons, so it is rejected without a separate test. Both ends, 0 and 1, are
// accepted.
bool InTime(float t) { return t >= 0 && t <= 1; }
// Infinity passes this test, which is why Zone pairs it with Finite.
bool Positive(const engine::Vector3& v) { return v.x > 0 && v.y > 0 && v.z > 0; }
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Rejects either slash and any "..", so "a/b" and "a..b" fail while "a.b" passes. An empty name
// passes too.
bool SafeName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

void Zone(const RoadTrigger& zone) { Check(InTime(zone.time) && Positive(zone.size) && Finite(zone.size)); }

}  // namespace

// A reader may refuse input by throwing TrackFileError, which counts as a normal result. Any other
// exception escapes and ends the run as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to pick the reader with, and size - 1 below would wrap
    // around.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // What a reader accepts is what the race set-up may rely on.
    try {
        // The byte 'a' is 97 and 97 % 3 is 1, so such input goes to the traffic reader.
        switch (data[0] % 3) {
            case 0: {
                const TriggersData d = TriggersData::Read(text, "fuzz/data");
                Zone(d.startRoadTrigger);
                Zone(d.finishRoadTrigger);
                // The comma joins both checks into the loop's single statement; the same form is
                // used in the loops below.
                for (const auto& z : d.brakeCarRoadTriggers) Check(z.resultSpeed >= 0), Zone(z);
                for (const auto& z : d.playerDriftRoadTriggers)
                    Check(z.TrackDirection == Sides::left || z.TrackDirection == Sides::right), Zone(z);
                for (const auto& z : d.prizeRoadTriggers) Check(Finite(z.offsetPos)), Zone(z);
                for (const auto& z : d.checkpointRoadTriggers) Check(SafeName(z.prefabName)), Zone(z);
                // Only the producer's range is checked here; these zones do not go through Zone.
                for (const auto& z : d.trafficRoadTriggers) Check(static_cast<int>(z.producer) >= 0 && static_cast<int>(z.producer) <= 2);
                break;
            }
            case 1: {
                const TrafficData d = TrafficData::Read(text, "fuzz/traffic");
                for (const auto& p : d.trafficPoints)
                    Check(InTime(p.time) && p.speed >= 0 && std::isfinite(p.speed) && SafeName(p.trajectoryId) &&
                          (p.direction == TrafficDirection::Passing || p.direction == TrafficDirection::Opposite));
                break;
            }
            default: {
                const ObstaclesData d = ObstaclesData::Read(text, "fuzz/obstacles");
                for (const auto& p : d.obstaclePoints)
                    Check(InTime(p.time) && SafeName(p.obstacleId) && Finite(p.angles) && Finite(p.offsetPos) &&
                          static_cast<int>(p.type) >= 0 && static_cast<int>(p.type) <= 3);
                break;
            }
        }
    } catch (const TrackFileError&) {
    }
    return 0;
}

/** @file time.h Frame time of the running engine: scaled, unscaled, fixed step and real time. */
#pragma once

#include <cstdint>

namespace engine {

/// Read-only views of the current engine's clock; the engine's frame loop advances it.
class Time {
public:
    static float DeltaTime();             ///< scaled seconds of this frame; 0 while the time scale is 0
    static float UnscaledDeltaTime();     ///< real seconds of this frame
    static float TimeSinceStart();        ///< scaled seconds since the engine started
    static float UnscaledTime();          ///< unscaled seconds since the engine started
    static double RealtimeSinceStartup(); ///< real seconds since the engine started
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static std::int64_t FrameCount();
};

/// The clock state one engine owns.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    double realtime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float fixedAccumulator = 0;
    std::int64_t frameCount = 0;
};

}  // namespace engine

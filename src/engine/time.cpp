/** @file time.cpp Static views of the current engine's clock. */
#include "engine/time.h"

#include "engine/engine.h"

namespace engine {

// Forwards each call to the clock of whichever engine is current at that moment; nothing is cached
// here, so the numbers follow a change of engine.
float Time::DeltaTime() { return Engine::Current().time().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::TimeSinceStart() { return Engine::Current().time().time; }
float Time::UnscaledTime() { return Engine::Current().time().unscaledTime; }
double Time::RealtimeSinceStartup() { return Engine::Current().time().realtime; }
float Time::TimeScale() { return Engine::Current().time().timeScale; }
// A negative scale is stored as 0, so -0.5 has the same effect as 0.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
// Zero and negative steps are ignored and the previous step stays.
void Time::SetFixedDeltaTime(float step) {
    if (step > 0) Engine::Current().time().fixedDeltaTime = step;
}
std::int64_t Time::FrameCount() { return Engine::Current().time().frameCount; }

}  // namespace engine

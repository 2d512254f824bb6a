/** @file routine_utils.h Shared routine helpers: start, eased progress, real-time waits, chaining. */
#pragma once

#include <functional>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace RoutineUtils {

/// Starts the routine on the holder's first component, or on the shared runner when there is no
/// holder (or it was destroyed); the first step runs inside this call.
engine::RoutineId Start(engine::Routine routine, const engine::Handle<engine::GameObject>& holder = {});
engine::RoutineId Start(engine::Routine routine, engine::Component* holder);

/// Calls `progress` with 0 at once, then elapsed/duration once a frame in scaled game time, then
/// exactly 1. `startOffset` is added to the elapsed time at the start.
engine::Routine DoWithUpdate(float duration, std::function<void(float)> progress, float startOffset = 0);
/// Ends once `delay` seconds of real time have passed, whatever the time scale.
engine::Routine WaitForRealTime(float delay);
engine::Routine Then(engine::Routine routine, std::function<void()> then);
engine::Routine Then(engine::Routine first, engine::Routine second);
/// Steps the routine to its end inside the call; waits do not wait and handed-over routines are skipped.
void Immediate(engine::Routine routine);

}  // namespace RoutineUtils

/** @file routine_utils.cpp Routine helpers. */
#include "core/routine_utils.h"

#include "core/async_routine_runner.h"
#include "engine/time.h"

namespace RoutineUtils {

// Starts routines and combines them into longer ones. The handle overload picks the holder's first
// component and passes it to the component overload, which falls back to the shared runner. The
// helpers yield `nullptr` to wait a frame, or another routine to let it finish first.
engine::RoutineId Start(engine::Routine routine, const engine::Handle<engine::GameObject>& holder) {
    engine::Component* runner = nullptr;
    if (holder && !holder->components().empty()) runner = holder->components().front().get();
    return Start(std::move(routine), runner);
}

engine::RoutineId Start(engine::Routine routine, engine::Component* holder) {
    if (!holder || holder->IsDestroyed()) holder = &AsyncRoutineRunner::Instance();
    return holder->StartRoutine(std::move(routine));
}

engine::Routine DoWithUpdate(float duration, std::function<void(float)> progress, float startOffset) {
    float elapsed = startOffset;
    // A duration of 0 skips the loop, and with it the division. With duration 1, offset 0.25 and
    // frames of 0.5, `progress` gets 0.25, 0.75 and 1.
    while (elapsed < duration) {
        progress(elapsed / duration);
        elapsed += engine::Time::DeltaTime();
        co_yield nullptr;
    }
    progress(1.0f);
}

engine::Routine WaitForRealTime(float delay) {
    const double end = engine::Time::RealtimeSinceStartup() + delay;
    while (engine::Time::RealtimeSinceStartup() < end) co_yield nullptr;
}

engine::Routine Then(engine::Routine routine, std::function<void()> then) {
    co_yield std::move(routine);
    then();
}

engine::Routine Then(engine::Routine first, engine::Routine second) {
    co_yield std::move(first);
    co_yield std::move(second);
}

void Immediate(engine::Routine routine) {
    // Blocks the caller, so the routine must be able to end without a later frame.
    while (routine.MoveNext()) {
    }
}

}  // namespace RoutineUtils

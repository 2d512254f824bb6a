/** @file dialog_controller.cpp Closing and waiting for dialogs. */
#include "ui/dialog_controller.h"

#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"

// Closing stores the result in a state shared with the waits and destroys the object, so waits can
// finish after the dialog is gone. Only the first close counts.
void DialogController::Close(bool _result) {
    Close(std::any(_result));
}

void DialogController::Close(const std::any& result) {
    if (!state_->isOpened) return;
    state_->result = result;
    state_->isOpened = false;
    // Skipped when destruction is already under way.
    if (!IsDestroyed()) engine::Engine::Current().Destroy(gameObject());
}

void DialogController::Terminate() {
    Close(false);
}

void DialogController::OnDestroy() {
    // Ends the waits also when the object is destroyed without Close.
    state_->isOpened = false;
}

// The waits hold the shared state, never the dialog, which may be destroyed while they run.
engine::Routine DialogController::Wait() {
    auto state = state_;
    while (state->isOpened) co_yield nullptr;
}

engine::Routine DialogController::Wait(std::shared_ptr<std::any> result) {
    auto state = state_;
    while (state->isOpened) co_yield nullptr;
    *result = state->result;
}

std::shared_ptr<DialogWaitTask> DialogController::WaitAsync() {
    auto task = std::make_shared<DialogWaitTask>();
    if (!state_->isOpened) {
        task->IsCompleted = true;
        return task;
    }
    // State and task are parameters because the coroutine copies those into its frame; captures
    // would die with the temporary lambda. Completion can lag by about 0.1 seconds.
    RoutineUtils::Start(
        [](std::shared_ptr<State> state, std::shared_ptr<DialogWaitTask> task) -> engine::Routine {
            while (state->isOpened) co_yield RoutineUtils::WaitForRealTime(0.1f);
            task->IsCompleted = true;
        }(state_, task));
    return task;
}

/** @file always_interactable_button.cpp Presses of an always-clickable button. */
#include "ui/widgets/always_interactable_button.h"

#include "engine/routine.h"

// Routes a press to one of two events depending on interactability, and gives a submit the same
// press plus a timed pressed look.
void AlwaysInteractableButton::Press() {
    if (!IsActiveAndEnabled()) return;
    if (IsInteractable()) {
        onClick.Invoke();
    } else {
        onInactiveClick.Invoke();
    }
}

void AlwaysInteractableButton::OnSubmit() {
    Press();
    // A click handler may have disabled the button, in which case no transition or routine is
    // started.
    if (!IsActiveAndEnabled()) return;
    DoStateTransition(SelectionState::Pressed, false);
    // The handle and fade time are parameters, not captures: a coroutine copies its parameters
    // into its frame, while the temporary lambda is gone before the wait ends.
    StartRoutine([](engine::Handle<AlwaysInteractableButton> self, float fade) -> engine::Routine {
        co_yield engine::WaitForSecondsRealtime(fade);
        if (self) self->DoStateTransition(self->CurrentSelectionState(), false);
    }(GetHandle<AlwaysInteractableButton>(), fadeDuration));
}

/** @file dialog_close_controller.cpp Closing a dialog from its controls. */
#include "ui/dialog_close_controller.h"

#include "engine/game_object.h"

// Takes the nearest DialogController, starting at its own object and climbing the parents; with
// none found the handle stays empty and Close does nothing.
void DialogCloseController::Awake() {
    for (engine::GameObject* at = &gameObject(); at; at = at->parent())
        if (auto* found = at->GetComponent<DialogController>()) {
            dialog = found->GetHandle<DialogController>();
            return;
        }
}

void DialogCloseController::Close(bool _result) {
    if (DialogController* d = dialog.Get()) d->Close(_result);
}

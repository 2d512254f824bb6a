/** @file dialog_back_key.h The back key as seen by the dialogs of the economy. */
#pragma once

class DialogController;

namespace DialogBackKey {

/// The back key went up this frame and the dialog is the top one of its parent: no later
/// sibling and nothing inside it is an open dialog.
bool Pressed(const DialogController& dialog);

}  // namespace DialogBackKey

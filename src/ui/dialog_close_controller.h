/** @file dialog_close_controller.h The component a dialog's close controls call. */
#pragma once

#include "engine/handle.h"
#include "ui/dialog_controller.h"

/// Placed on the dialog's object (or inside it); finds its dialog when it wakes.
class DialogCloseController : public engine::Component {
public:
    engine::Handle<DialogController> dialog;

    /// Closes the dialog, when it still exists.
    void Close(bool _result);

protected:
    void Awake() override;
};

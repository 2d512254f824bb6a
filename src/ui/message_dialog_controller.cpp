/** @file message_dialog_controller.cpp The message dialog's view. */
#include "ui/message_dialog_controller.h"

#include "core/console.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"

// Looks up the view model through this object's DataContext and puts the text into it. A missing
// DataContext and a model of another type both leave context null, log the error and return false.
bool MessageDialogController::Initialize(const std::string& _data) {
    auto* holder = gameObject().GetComponent<engine::ui::DataContext>();
    context = holder ? holder->GetViewModelAs<MessageDialogContext>() : nullptr;
    if (!context) {
        Console::Error(
            "[MessageDialogController] the dialog's view model is not a MessageDialogContext");
        return false;
    }
    context->Text = _data;
    return true;
}

/** @file error_dialog_controller.cpp The error dialog's view. */
#include "ui/error_dialog_controller.h"

#include "core/console.h"
#include "engine/game_object.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/data_binding.h"

bool ErrorDialogController::Initialize(const std::string& _message, const std::string& _techInfo) {
    auto* holder = gameObject().GetComponent<engine::ui::DataContext>();
    // Stays null when the holder is missing or has another view model, which turns the copy and
    // switch actions into no-ops.
    context = holder ? holder->GetViewModelAs<ErrorDialogContext>() : nullptr;
    if (!context) {
        Console::Error(
            "[ErrorDialogController] the dialog's view model is not an ErrorDialogContext");
        return false;
    }
    // The details' visibility is left untouched, so a second call changes the texts without hiding
    // open details.
    context->Message = _message;
    context->TechInfo = _techInfo;
    return true;
}

void ErrorDialogController::CopyErrorToBuffer() {
    // Copies the technical details alone, whether or not they are showing.
    if (context) engine::ui::Clipboard::SetText(context->TechInfo.Get());
}

void ErrorDialogController::SwitchView() {
    if (context) context->IsAddDataVisible = !context->IsAddDataVisible.Get();
}

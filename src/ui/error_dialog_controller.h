/** @file error_dialog_controller.h The error dialog: a message with technical details on demand. */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class ErrorDialogContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Message{this, "Message"};
    engine::ui::ObservableProperty<std::string> TechInfo{this, "TechInfo"};
    /// Whether the technical details show.
    engine::ui::ObservableProperty<bool> IsAddDataVisible{this, "IsAddDataVisible"};
};

/// The template's binding holder must carry an `ErrorDialogContext`.
class ErrorDialogController : public DialogController {
public:
    /// False (and an error logged) when the template has no error view model.
    bool Initialize(const std::string& _message, const std::string& _techInfo);
    void CopyErrorToBuffer();
    void SwitchView();

    std::shared_ptr<ErrorDialogContext> context;
};

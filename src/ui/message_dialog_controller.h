/** @file message_dialog_controller.h The dialog "Message": one text and a button. */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class MessageDialogContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Text{this, "Text"};
};

class MessageDialogController : public DialogController {
public:
    /// False (and an error logged) when the template has no message view model.
    bool Initialize(const std::string& _data);

    std::shared_ptr<MessageDialogContext> context;
};

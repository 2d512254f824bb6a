/** @file syncronization_dialog_controller.h The dialog that sets the local profile copy beside the server's and lets the player take one. */
#pragma once

#include <memory>
#include <string>

#include "core/date_time.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class SyncronizationDialogContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> RightText{this, "RightText"};
    engine::ui::ObservableProperty<std::string> LeftText{this, "LeftText"};
};

/// Closes with false to keep the local copy, true to take the server's.
class SyncronizationDialogController : public DialogController {
public:
    std::shared_ptr<SyncronizationDialogContext> context;

    void Initialize(const std::string& serverId, const DateTime& serverDate, const DateTime& localDate);
    void LeftButtonHandler() { Close(false); }
    void RightButtonHandler() { Close(true); }

    /// "dd MMMM yyyy H:mm:ss" as Russian writes it: "05 марта 2024 7:04:09".
    static std::string FormatDate(const DateTime& date);
};

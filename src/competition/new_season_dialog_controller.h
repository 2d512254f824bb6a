/** @file new_season_dialog_controller.h The dialog "NewSeasonDialog": a season began while prizes of an earlier one wait. */
#pragma once

#include "core/event.h"
#include "ui/dialog_controller.h"

/// Next leads to the season tops (or to the sign-in alert, staying open); Close dismisses it
/// with false. Closes with false on "CLOSE_ALL_DIALOGS".
class NewSeasonDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/NewSeasonDialog";

    void OnClickNext();

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event& e);
};

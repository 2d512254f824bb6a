/** @file new_championship_dialog_controller.h The dialog "NewChampionshipDialog": a played event has ended and its results wait. */
#pragma once

#include "core/event.h"
#include "ui/dialog_controller.h"

/// Next dismisses the notice for this reset and opens the championship; closes with false on
/// "CLOSE_ALL_DIALOGS".
class NewChampionshipDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/NewChampionshipDialog";

    void OnClickNext();

    static void RegisterTemplate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event& e);
};

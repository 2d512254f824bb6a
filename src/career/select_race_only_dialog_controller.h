/** @file select_race_only_dialog_controller.h The dialog "SelectRaceOnly": picks the active quick-race kind without racing. */
#pragma once

#include "career/select_race_kind_dialog_base.h"

class SelectRaceOnlyDialogController : public SelectRaceKindDialogBase {
public:
    /// Also shows the picked kind's picture and text.
    void OnSelect(RaceOrigin origin) override;
    /// Makes the picked kind the active one: "new" goes, `LastRaceOrigin`, saved and announced.
    void OnClickSelect();
    void OnClickLeaderboardButton();

    static void RegisterTemplates();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateRightPanel();
    void OnCloseAll(Events::Event&);
};

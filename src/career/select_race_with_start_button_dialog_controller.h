/** @file select_race_with_start_button_dialog_controller.h The dialog "SelectRaceWithStartButton": five kinds and a start at NORMAL. */
#pragma once

#include "career/select_race_kind_dialog_base.h"

/// Hears no event: "CLOSE_ALL_DIALOGS" leaves it open.
class SelectRaceWithStartButtonDialogController : public SelectRaceKindDialogBase {
public:
    bool isInit = false;

    void OnSelect(RaceOrigin origin) override;
    void OnClickStart();

    static void RegisterTemplates();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::RoutineId launch_;
};

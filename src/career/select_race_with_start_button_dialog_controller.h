/** @file select_race_with_start_button_dialog_controller.h The dialog "SelectRaceWithStartButton": five kinds and a start at NORMAL. */
#pragma once

#include <memory>

#include "career/select_race_dialog_context.h"
#include "engine/handle.h"
#include "profile/race_origin.h"
#include "ui/dialog_controller.h"

namespace engine {
class GameObject;
}

/// Hears no event: "CLOSE_ALL_DIALOGS" leaves it open.
class SelectRaceWithStartButtonDialogController : public DialogController {
public:
    std::shared_ptr<SelectRaceDialogContext> context;
    RaceOrigin raceType = RaceOrigin::auto_;
    bool isInit = false;
    engine::Handle<engine::GameObject> raceContent;

    void OnSelect(RaceOrigin origin);
    void OnClickStart();
    void OnClickToClose();
    void OnClose();
    void UpdateButtonsRace();
    void UpdateTabs();
    void OnClickDebugRefreshMissionsSponsored();

    static void RegisterTemplates();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
    engine::RoutineId launch_;
};

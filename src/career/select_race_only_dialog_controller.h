/** @file select_race_only_dialog_controller.h The dialog "SelectRaceOnly": picks the active quick-race kind without racing. */
#pragma once

#include <memory>

#include "career/select_race_dialog_context.h"
#include "engine/handle.h"
#include "profile/race_origin.h"
#include "ui/dialog_controller.h"

namespace engine {
class GameObject;
}

class SelectRaceOnlyDialogController : public DialogController {
public:
    std::shared_ptr<SelectRaceDialogContext> context;
    RaceOrigin raceType = RaceOrigin::auto_;
    engine::Handle<engine::GameObject> raceContent;

    void OnSelect(RaceOrigin origin);
    /// Makes the picked kind the active one: "new" goes, `LastRaceOrigin`, saved and announced.
    void OnClickSelect();
    void OnClickLeaderboardButton();
    void OnClickToClose();
    void OnClose();
    void OnClickDebugRefreshMissionsSponsored();
    void UpdateButtonsRace();
    void UpdateTabs();

    static void RegisterTemplates();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateRightPanel();
    void OnCloseAll(Events::Event&);
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
};

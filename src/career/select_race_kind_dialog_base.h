/** @file select_race_kind_dialog_base.h What both quick-race kind dialogs share: the kinds, the picked kind's prize and the timers. */
#pragma once

#include <memory>

#include "career/select_race_dialog_context.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "profile/race_origin.h"
#include "ui/dialog_controller.h"

class SelectRaceKindDialogBase : public DialogController {
public:
    std::shared_ptr<SelectRaceDialogContext> context;
    RaceOrigin raceType = RaceOrigin::auto_;
    engine::Handle<engine::GameObject> raceContent;

    /// Marks `origin` picked; what a win pays shows while it is unlocked.
    virtual void OnSelect(RaceOrigin origin);
    void OnClickToClose();
    void OnClose();
    void OnClickDebugRefreshMissionsSponsored();
    void UpdateButtonsRace();
    void UpdateTabs();

    /// The debug refresh, shown in debug only, and the close button.
    static void AddDebugAndClose(engine::GameObject& root, engine::Handle<SelectRaceKindDialogBase> self);

protected:
    /// Builds the kinds' buttons and picks the last kind raced, the crowd races at first.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::RoutineId timer_;
};

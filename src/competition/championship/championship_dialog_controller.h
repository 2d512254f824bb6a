/** @file championship_dialog_controller.h The dialog "ChampionshipDialog": the day's event cards, the points, the day and the season. */
#pragma once

#include <vector>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

class ChampionshipItemController;

/// The cards are made once per dialog: a new day's events appear in a new dialog, while the
/// cards of this one are refreshed against the new day. Closes with false on "CLOSE_ALL_DIALOGS".
class ChampionshipDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/ChampionshipDialog";

    engine::Handle<engine::GameObject> itemParent;
    engine::Handle<engine::ui::Text> tournamentPoints, textSeasonTimer, timerText;
    engine::Handle<engine::ui::Image> seasonProgress, timeLeftProgress;
    std::vector<engine::Handle<ChampionshipItemController>> items;

    void OnClickLeadersBoard();
    void UpdateTimer();
    void UpdateSeason();
    void UpdatePoints();

    static void RegisterTemplates();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TimerRoutine();
    void OnResourcesChanged(Events::Event& e);
    void OnCloseAllDialogs(Events::Event& e);
    void RefreshItems();

    bool started_ = false;
    engine::RoutineId timer_;
};

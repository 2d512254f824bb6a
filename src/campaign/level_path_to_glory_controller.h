/** @file level_path_to_glory_controller.h The dialog "LevelPathToGlory": the player-level prize track, its cursor and the shortcut to the missing experience. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

/// Builds the track when it starts and on `OnShow`, then hides the splash; closes with false on
/// "CLOSE_ALL_DIALOGS".
class LevelPathToGloryController : public DialogController {
public:
    static constexpr float kItemWidth = 200;

    engine::Handle<engine::ui::Text> currentPoints;
    engine::Handle<engine::GameObject> pathToGlory;
    std::string itemTemplate;
    engine::Handle<engine::GameObject> currentPointsGO;

    void OnShow();
    void OnClickToClose();
    void OnClose();
    void BuyPoints();
    void OnHome();
    void InvalidateCursor();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowItems();
    void ClearSteps();
    void OnCloseAllDialogs(Events::Event&);
    void OnResourcesChanged(Events::Event& e);
};

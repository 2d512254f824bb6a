/** @file championship_path_to_glory_controller.h The dialog "ChampionshipPathToGlory": the steps of the championship points track. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

/// Builds one item per step when it starts and puts the cursor under the target step. Closes
/// with false on "CLOSE_ALL_DIALOGS".
class ChampionshipPathToGloryController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/ChampionshipPathToGlory";
    static constexpr float kItemWidth = 200;

    engine::Handle<engine::ui::Text> currentPoints;
    /// The scroll content that holds the items.
    engine::Handle<engine::GameObject> pathToGlory;
    std::string itemTemplate;
    engine::Handle<engine::GameObject> currentPointsGO;

    void OnShow();
    void OnClickToClose();
    void OnClose();
    void OnHome();
    void BuyPoints();
    void PlaceCursor();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine BuildItems();
    engine::Routine Home();
    void OnCloseAllDialogs(Events::Event&);
    void OnResourcesChanged(Events::Event& e);
};

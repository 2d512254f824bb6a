/** @file path_to_glory_controller.h The dialog "PathToGlory": the league prize track, its cursor and the shortcut to the missing points. */
#pragma once

#include <string>
#include <vector>

#include "campaign/path_to_glory_rules.h"
#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"

class Animator;

/// Builds the track when it starts (its template has no show animation) and again on `OnShow`;
/// closes with false on "CLOSE_ALL_DIALOGS".
class PathToGloryController : public DialogController {
public:
    static constexpr float kItemWidth = 200;

    engine::Handle<engine::ui::Text> leagueName, currentPoints;
    /// The scroll content that holds the steps.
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

namespace PathToGloryShared {
/// The map without history behind the black splash, every dialog closed.
engine::Routine HomeFromElsewhere();
/// Places `cursor` in the `index`-th step of `content` at `fill` of its width and moves the
/// content so that the step stands in the middle; false when there is no such step.
bool PlaceCursor(engine::GameObject& content, engine::GameObject& cursor, int index, float fill);
/// Destroys the steps of `content`, taking `cursor` out of them first.
void ClearSteps(engine::GameObject& content, engine::GameObject* cursor, engine::GameObject& cursorHome);
/// The league track's steps and the player's league points; the level rows and the player's
/// experience (none without a configuration or a profile).
const std::vector<PathToGloryConfig>& LeagueSteps();
int LeaguePoints();
const std::vector<PlayerLevelConfig>& Levels();
int Experience();
}  // namespace PathToGloryShared

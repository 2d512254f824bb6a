/** @file championship_path_to_glory_button.h The hub's championship points track button: league, points to the next step, unclaimed prizes. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class ChampionshipPathToGloryButton : public engine::Component {
public:
    /// Shown with unclaimed prizes before the target step, and without.
    engine::Handle<engine::GameObject> active, unactive;
    engine::Handle<engine::ui::Text> markerCounter, leagueNum, currentPointsNum, pointsNum;
    engine::Handle<engine::ui::Image> progressBar, prizeImage;

    void UpdateItems();
    void OnClick();

    static ChampionshipPathToGloryButton& AddTo(engine::GameObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCupsUpdated(Events::Event&);
    void OnResourcesChanged(Events::Event& e);
};

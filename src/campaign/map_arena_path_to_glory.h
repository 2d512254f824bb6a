/** @file map_arena_path_to_glory.h The hub widget of the player-level track: progress to the next level, its prize and the prizes waiting. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"

class MapArenaPathToGlory : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Panels/MapArenaPathToGlory";
    static constexpr float kCountSeconds = 0.5f;

    engine::Handle<engine::GameObject> active, unactive, expSplashAnimator;
    engine::Handle<engine::ui::Text> markerCounter, currentPointsNum, pointsNum;
    /// The next level's main prize by name, for views that draw no pictures.
    engine::Handle<engine::ui::Text> prizeText;
    engine::Handle<engine::ui::Image> progressBar, prizeImage;
    /// Whether plain experience changes redraw the widget; off where a count-up times it.
    bool usingEventResourceChange = true;
    /// The experience last shown.
    int currentPoints = 0;

    void OnClick();
    void UpdateItems(int points);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CountUp();
    void OnResourcesChanged(Events::Event& e);
    void OnClaimed(Events::Event&);
    void OnAnimation(Events::Event&);
    bool started_ = false;
};

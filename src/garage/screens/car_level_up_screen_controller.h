/** @file car_level_up_screen_controller.h The level-up screen: a car's new star presented, then back to its upgrade screen. */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "economy/league_crate_opening_animation_config.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "profile/car_data.h"
#include "ui/screen_controller.h"

class UCardComboPanel;

/// The screen `CarLevelUp`, opened with the upgraded car's record (a shared `CarData`). Every step
/// runs on the game clock. A star beyond the `stars` images flies to the rating panel.
class CarLevelUpScreenController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/CarLevelUp";

    engine::ui::Color colorNeutral{1, 1, 1, 1};
    engine::ui::Color colorPositive{0.53f, 0.68f, 0, 1};
    engine::ui::Color colorStarDisable{0.3f, 0.3f, 0.3f, 1};
    engine::Handle<engine::ui::Image> carClass;
    engine::Handle<engine::ui::Text> cogText;
    /// Lit stars read "*", the others "-", besides their colours, so a terminal shows them.
    std::vector<engine::Handle<engine::ui::Text>> stars;
    engine::Handle<engine::GameObject> returnButton;
    engine::Handle<engine::GameObject> cogPanel;
    engine::Handle<engine::GameObject> star;
    engine::Handle<UCardComboPanel> combo;
    engine::Handle<engine::ui::CanvasGroup> comboHint;
    engine::Handle<engine::GameObject> starStartPosition;
    engine::Handle<engine::GameObject> comboStartPosition, comboEndPosition;
    engine::Handle<engine::ui::CanvasGroup> blackPanel;
    float pauseCogAni = 0, timeCogAni = 0.5f;
    LeagueCrateOpeningAnimationConfig cogPanelAnimationConfig;
    float maxAlpha = 0.5f;
    float pauseStarShowAni = 0, timeStarShowAni = 0.5f;
    LeagueCrateOpeningAnimationConfig starShowAnimationConfig;
    float pauseStarHideAni = 0, timeStarHideAni = 0.5f;
    LeagueCrateOpeningAnimationConfig starHideAnimationConfig;
    float pauseCogIncrAni = 0, timeFontSize = 0.25f, timeCogIncrAni = 0.5f;
    float fontSize = 36;
    /// The rating text's size now (the terminal has no font sizes to read it from).
    float currentFontSize = 24;
    LeagueCrateOpeningAnimationConfig comboPanelAnimationConfig;
    float pauseComboAni = 0, timeComboAni = 0.5f;
    std::shared_ptr<DataModel::CarData> carDataOld;
    std::shared_ptr<DataModel::CarData> carData;

    /// Opacity and scale rise linearly from 0 to 1, the flight's opacity falls to 0, no deviation.
    static LeagueCrateOpeningAnimationConfig Appear();
    static LeagueCrateOpeningAnimationConfig Flight();

    void Initialize(const std::any& data) override;
    void OnClickReturn();
    void RepeatAnimation();
    /// The rating the panel shows for a record.
    static int Rating(DataModel::CarData& car);
    /// Called at the start of each step of the presentation (1 to 7), for whoever watches it.
    std::function<void(int)> onStep;

protected:
    void OnDestroy() override;

private:
    engine::Routine DisplayRoutine();
    engine::Routine PresentationRoutine();
    engine::Routine ReturnRoutine();
    /// Applies `apply` once a frame for T = elapsed / duration until T = 1, then waits one frame.
    static engine::Routine Timed(float duration, std::function<void(float)> apply);
    void DefaultStatus();
    void UpdatePanel(DataModel::CarData& car, bool withRating);
    void SwitchLights(bool on);
    bool leaving_ = false;
};

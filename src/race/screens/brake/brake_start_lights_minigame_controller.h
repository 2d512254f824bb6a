/** @file brake_start_lights_minigame_controller.h The brake race's start: lights, and a rev needle that sets the launch. */
#pragma once

#include "core/event.h"
#include "core/utils/value_bounds.h"
#include "engine/handle.h"
#include "race/screens/cutscenes/start_lights_dialog.h"
#include "ui/dialog_controller.h"

class BrakeRaceCarControl;
class RaceStartLightsController;
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// The dialog "BrakeStartLights". While the lights count down, the gas pedal raises the needle's
/// target (150°/s, falling at 120°/s without it) and the shown needle follows at 225°/s; pinned
/// at 250° it quivers between 248° and 252°. In the first frame after all lights are green the
/// target sets the car's launch: its grip over 80..200° and its slip over 160..250°, both 0 to 1.
/// It has no blocker: the screen's pedals under it stay in reach. A restart, or a race that ends
/// while it is open (an abort during the countdown), closes it with false.
class BrakeStartLightsMinigameController : public DialogController, public IStartLightsDialog {
public:
    static constexpr float kArrowFollowSpeed = 225;  ///< degrees per second
    static constexpr float kFallShare = 0.8f;        ///< of `rpmArrowSpeed`, without the gas
    static constexpr float kQuiverRate = 20;         ///< quiver phase per second
    static constexpr float kQuiverLow = 248, kQuiverHigh = 252;

    engine::Handle<RaceStartLightsController> raceStartLights;
    bool isActive = false;
    bool isGoodToGo = false;
    engine::Handle<BrakeRaceCarControl> player;
    engine::Handle<engine::GameObject> tachometerArrow;
    engine::Handle<engine::ui::Image> tachometerGreen;
    engine::Handle<engine::ui::Image> tachometerRed;
    /// The needle as a bar over the dial (80..280°), and its reading in degrees, for a screen
    /// that draws no dial.
    engine::Handle<engine::ui::Image> revsBar;
    engine::Handle<engine::ui::Text> revsText;
    /// The invitation to press a pedal; gone once the lights count.
    engine::Handle<engine::GameObject> startHint;
    ValueBounds<float> rpmGripAngles{80, 200, 0};
    ValueBounds<float> rpmControlAngles{160, 250, 0};
    ValueBounds<float> rpmGreenAngles{160, 200, 0};
    ValueBounds<float> rpmRedAngles{250, 280, 0};
    float rpmArrowSpeed = 150;
    float rpmArrowAngleDesired = 0;
    float rpmArrowAngleAnimated = 0;
    float rpmDragArrowAngleAnimatedTime = 0;

    void StartCountdown() override;
    void OnStartLightsAllGreen();
    void GoButtonHandler();
    /// One frame of the needle (the frame's work, callable by a test).
    void Step(float seconds);

    /// The launch values of a needle target: grip over `rpmGripAngles`, slip over `rpmControlAngles`.
    float GripCoeffAt(float angle) const;
    float ControlCoeffAt(float angle) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRacePhaseChanged(Events::Event& e);
    void Unsubscribe();
    void ShowNeedle();

    int allGreen_ = 0;
    bool listening_ = false;
};

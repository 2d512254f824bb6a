/** @file race_tyre_minigame_controller.h The dialog "RaceTyreMinigame": swipe to spin the rear wheels for grip. */
#pragma once

#include "car/drive/touch_data.h"
#include "core/event.h"
#include "engine/finger_swipe.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/dialog_controller.h"

class CarControl;
class ProgressBar;
class StartDragPlayerCarModifier;
namespace engine {
class Animator;
class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

/// Opened by the drag intro. Play starts the game: swipes in the shown direction spin the
/// wheels, and the wheel speed accumulates into `percent`, which `EndGame` turns into grip.
class RaceTyreMinigameController : public DialogController {
public:
    static constexpr float DURATION = 4.0f;
    static constexpr float DELAY_AFTER = 2.0f;
    static constexpr float FADEOUT_TIME = 0.3f;
    static constexpr float ACCUMULATION_SPEED = 1.2f;
    static constexpr const char* kAddonConstant = "dragMinigameAddon";

    engine::Handle<engine::ui::CanvasGroup> FirstGroup;
    engine::Handle<engine::ui::CanvasGroup> SecondGroup;
    engine::Handle<engine::Animator> SwipeHint;
    /// The hint as words: "Swipe LEFT", "Swipe RIGHT", "Swipe UP".
    engine::Handle<engine::ui::Text> hintLabel;
    bool isSkipped = false;
    bool isStarted = false;
    float percent = 0;
    engine::Handle<ProgressBar> progressBar;
    InputType desired = InputType::None;

    void StartGame();
    void SkipGame();
    /// Adds the progress to the player car's grip, ends the swipes and hides the hint.
    void EndGame();
    /// Fades the shown page out, then closes with false.
    void Hide();
    void OnSwipe(const engine::SwipeFinger& finger);
    /// The grip one unit of `percent` adds: the constant, 1 when absent, 0 when not finite.
    static float GripAddon();

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    StartDragPlayerCarModifier* Modifier();
    CarControl* Player() const;
    void Unsubscribe();
    void OnRacePhaseChanged(Events::Event& e);
    engine::Routine HideRoutine();

    int swipeToken_ = 0;
    bool listening_ = false;
    bool hiding_ = false;
};

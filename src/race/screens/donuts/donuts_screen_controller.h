/** @file donuts_screen_controller.h The donuts minigame's full screen: start, gauge, count and
 * result. */
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/vector3.h"
#include "garage/screens/donuts_data.h"
#include "ui/screen_controller.h"

class DonutsInput;
class DonutsMinigameController;
class DonutsScreenContext;
namespace Events {
class Event;
}
namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

/// Opened with a `DonutsData` (none: a one-point game of 5 that waits for its start). Prepares
/// the game with the active car in the menu scene's donuts place, starts it by itself or on
/// Start, shows the count, the speed, the needle over its bands and the current donut, ends the
/// game when the count is reached and runs the result once per game: jingle, quests, daily
/// wins, the result dialog, a challenge's prizes on its first win, then the map.
class DonutsScreenController : public ScreenController {
public:
    engine::Handle<engine::GameObject> tachometer;
    engine::Handle<engine::ui::Image> fillerGood;
    engine::Handle<engine::ui::Image> fillerNormal;
    engine::Handle<engine::ui::Image> prizeProgress;
    engine::Handle<engine::ui::CanvasGroup> gameUi;
    engine::Handle<engine::ui::Image> pedalImage;
    float pedalScaleSpeed = 3;
    engine::Vector3 pedalScale{1, 0.8f, 1};
    engine::Handle<engine::Animator> currentDonutAnimator;
    /// Hidden once a game runs, so a second press cannot restart it.
    engine::Handle<engine::GameObject> startButton;
    std::shared_ptr<DonutsScreenContext> context;
    int donuts = 0;
    DonutsData data;

    void Initialize(const std::any& data) override;
    void StartHandler();
    void OnReturnHandler();

    static constexpr float kFadeSeconds = 0.3f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;

private:
    engine::Routine ShowRoutine(bool autoStart);
    engine::Routine TimerRoutine();
    engine::Routine PauseRoutine();
    /// The pause routine, while a game runs and nothing has paused it yet.
    void PauseIfPlaying();
    engine::Routine ResultRoutine();
    engine::Routine NewDonutRoutine(int count);
    /// Logged, then the map with the error dialog over it; nothing of the profile changes.
    void Fail(const std::string& what);
    void OnRacePhaseChanged(Events::Event& e);
    void UpdateTimers();
    void UpdateBand(engine::ui::Image* arc, const std::array<float, 2>& band, float& shownStart);
    DonutsInput* Input();

    engine::Handle<DonutsInput> input_;
    bool listening_ = false;
    /// The result of this game has begun; a later end of the same game is not judged again.
    bool resultStarted_ = false;
    /// The pause dialog's leave ended the game.
    bool aborted_ = false;
    float goodStart_ = -1, normalStart_ = -1;
};

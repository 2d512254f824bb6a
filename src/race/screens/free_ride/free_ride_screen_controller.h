/** @file free_ride_screen_controller.h The free ride screen: the island, the clock, the prizes and the way back. */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/geometry.h"
#include "engine/vector3.h"
#include "profile/resource_item.h"
#include "race/kinds/free_ride_data.h"
#include "ui/screen_controller.h"

class FreeRideCarControl;
class FreeRideRaceController;
class PedalButton;
class RaceEventMessageController;
namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

/// Loads the free ride scene, drives its car from the on-screen controls, counts the time down
/// and the prizes up, and at the end adds the prizes to the reserved ones, saves, shows them
/// and goes back to the map.
class FreeRideScreenController : public ScreenController {
public:
    static constexpr const char* kScene = "NewIsland_freeride";
    static constexpr float kDefaultTime = 18000;
    static constexpr int kDefaultPrizes = 30;
    static constexpr float kBlackoutSeconds = 0.5f;
    /// The physics step of the ride; the menus' own comes back with the time defaults.
    static constexpr float kPhysicsStep = 0.02f;

    engine::Handle<engine::ui::CanvasGroup> uiPanel;
    engine::Handle<engine::ui::Text> textPrizesCount;
    engine::Handle<engine::ui::Text> textTimer;
    /// The nearest prize still on the island: distance and side.
    engine::Handle<engine::ui::Text> textNearestPrize;
    engine::Handle<engine::ui::Text> textControlMode;
    float alarmSeconds = 10;
    engine::ui::Color normalTimerColor{1, 1, 1, 1};
    engine::ui::Color alarmTimerColor{1, 0, 0, 1};
    engine::Handle<RaceEventMessageController> eventLog;
    engine::Handle<PedalButton> pedalGas, pedalBrake, handbrakeButton;
    engine::Handle<engine::ui::CanvasGroup> blackoutBg;
    bool isLeft = false, isRight = false;
    bool isGyro = false;
    engine::Handle<FreeRideCarControl> carControl;
    engine::Handle<FreeRideRaceController> raceController;
    FreeRideData data;
    bool isFinished = false;
    float timer = 0;
    int prizesClaimCount = 0;
    int prizesCount = 0;
    std::vector<DataModel::Constants::ResourceItem> prizes;

    /// The record given, with 18000 s and 30 prizes in place of a missing or unusable value.
    static FreeRideData Settle(const std::any& data);
    /// Total minutes, seconds and hundredths of what is left, none below 0 ("300:00:00").
    static std::string TimerText(float seconds);
    /// "prize 80 m, 30° left" from the car's place and heading; empty without a prize.
    static std::string NearestPrizeText(const engine::Vector3& car, const engine::Vector3& forward,
                                        const std::vector<engine::Vector3>& prizes);

    void Initialize(const std::any& data) override;
    void LeftDown() { isLeft = true; }
    void LeftUp() { isLeft = false; }
    void RightDown() { isRight = true; }
    void RightUp() { isRight = false; }
    void ControlSwitch();
    void PauseClick();
    void CancelRace() { Finish(); }
    bool CheckGameOver() const { return timer < 0 || prizesClaimCount >= prizesCount; }
    void Finish();
    void GeneratePrizes(int _count);
    void UpdateUiPrizesCount();
    void UpdateTimer();
    bool IsInitialized() const { return initialized_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine SetUp();
    engine::Routine PauseRoutine();
    engine::Routine EndRoutine();
    engine::Routine Blackout();
    void Fail(const std::string& what);
    void OnPrizeObtained(Events::Event& e);
    void UpdateNearestPrize();
    void UpdateControlMode();

    std::vector<engine::Handle<engine::GameObject>> prizeObjects_;
    bool initialized_ = false;
    bool failed_ = false;
};

/** @file brake_race_screen_controller.h The brake race's screen: start, pedals, time left, pause and its own ending. */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/vector3.h"
#include "race/kinds/brake_races_data.h"
#include "ui/screen_controller.h"

class BrakeMinigameScreenContext;
class BrakeRaceCarControl;
class PedalButton;
class TachometerController;
namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

/// Opened with a `BrakeRacesData` (or a shared pointer to one); without one it runs the
/// defaults. It prepares the menu scene's brake race, builds the race and hands over to the
/// start cutscene; the pedals drive the car (the brake wins over the gas); the HUD shows from the
/// green light to the finish. After the finish or an abort its own ending runs once: quests,
/// daily wins, the result dialog, the challenge's prizes when a challenge not yet won today was
/// won, the splash, and the map, or the same race again when the lose dialog asked for a retry.
class BrakeRaceScreenController : public ScreenController {
public:
    static constexpr const char* kStartLightsGo = "START_LIGHTS_GO";
    static constexpr float kContentAppearSeconds = 0.5f;
    static constexpr const char* kPrizeSource = "brake_races";

    engine::Handle<engine::GameObject> pedals;
    engine::Handle<engine::ui::CanvasGroup> content;
    engine::Handle<TachometerController> tachometer;
    std::shared_ptr<BrakeMinigameScreenContext> context;
    bool isFinished = false;
    engine::Handle<engine::GameObject> pedalImage;
    float pedalScaleSpeed = 3;
    engine::Vector3 pedalScale{1, 0.8f, 1};
    engine::Handle<engine::GameObject> pedalBrakeImage;
    float pedalBrakeScaleSpeed = 3;
    engine::Vector3 pedalBrakeScale{1, 0.8f, 1};
    engine::Handle<BrakeRaceCarControl> player;
    BrakeRacesData data;
    bool isRaceCanceled = false;
    bool isGasPressed = false;
    bool isBrakePressed = false;
    /// The pedal buttons the player holds (set in the template).
    engine::Handle<PedalButton> gasButton;
    engine::Handle<PedalButton> brakeButton;

    void Initialize(const std::any& data) override;
    void OnGasDown() { isGasPressed = true; }
    void OnGasUp() { isGasPressed = false; }
    void OnBrakeDown() { isBrakePressed = true; }
    void OnBrakeUp() { isBrakePressed = false; }
    void OnPauseButton();
    /// The pause dialog's abort: the race ends at once, as a loss.
    void CancelRace();
    /// Starts the ending, once.
    void Finish();

    /// Seconds left as "{0:00}:{1:00}:{2:00}": total minutes, seconds, hundredths; never negative.
    static std::string TimerText(float seconds);
    /// Where the finish zone lies for the car: "zone in 42 m", "in zone" or "past the zone".
    std::string ZoneText() const;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    engine::Routine PauseRoutine();
    engine::Routine PostRace();
    engine::Routine AppearContent();
    engine::Routine ChallengePrizes();
    void OnStartLightsGo(Events::Event& e);
    void OnRacePhaseChanged(Events::Event& e);
    void Fail(const std::string& what);

    bool listening_ = false;
    bool failed_ = false;
    bool gasHeld_ = false, brakeHeld_ = false;
};

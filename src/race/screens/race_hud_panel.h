/** @file race_hud_panel.h What the four race HUD panels share: the player's car, the track span, visibility. */
#pragma once

#include <memory>
#include <string>

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/geometry.h"

class PlayerCarControl;
class NitroCarModifier;
class ProgressBar;
class TachometerController;
class RaceController;
class Car;
struct RaceData;

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}
}  // namespace engine

/// A HUD panel reads the race every frame and writes its view model; it changes no race state.
/// The panel's content shows from "RACE_UI_SHOW" (and "START_LIGHTS_GO" where a panel says so)
/// and hides at `FinishStarted`.
class RaceHudPanel : public engine::Component {
public:
    static constexpr const char* kStartLightsGo = "START_LIGHTS_GO";

    engine::Handle<TachometerController> tachometer;
    /// Where the driver's touch buttons panel goes; none for a panel without it.
    engine::Handle<engine::GameObject> content;

    /// The race screen's pause routine on the top screen.
    void OnPauseButton();
    /// The camera button: the race camera between its normal and its on-hood view.
    void OnSwitchRaceSettings();

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Called once the shared set-up is done.
    virtual void SetUp() {}
    virtual void SetVisible(bool visible) = 0;
    virtual bool ShowsOnLightsGo() const { return false; }
    virtual bool ShowsOnUiShow() const { return true; }
    virtual void OnLightsGo() { SetVisible(true); }
    /// Loads "RaceInputButtons" under `content`.
    bool loadsInputButtons = true;

    /// (T − S) / (F − S) of a lane time between the start and finish triggers, and the same in
    /// whole percent.
    static float TrackFraction(float trajectoryTime);
    static int TrackPercent(float trajectoryTime);
    static float CentreDistance();

    RaceController* race() const;
    const RaceData* raceData() const;
    Car* playerCar() const;

    engine::Handle<PlayerCarControl> player;

private:
    void OnRaceUiShow(Events::Event& e);
    void OnRacePhaseChanged(Events::Event& e);
    void OnStartLightsGo(Events::Event& e);
};

/// The regular and time-trial panels' nitro bar: fill, the super state with its colour change
/// and the charged label, and the drift and nitro counter messages.
class RaceNitroBar {
public:
    engine::Handle<engine::GameObject> chargeText;
    float timeAnimation = 1;
    engine::ui::Color nitroColor{0.2f, 0.6f, 1, 1};
    engine::ui::Color superNitroColor{1, 0.3f, 0.1f, 1};
    engine::Handle<engine::ui::Image> nitroIco;
    engine::Handle<engine::ui::Image> nitroProgress;
    engine::Handle<ProgressBar> nitroBar;
    bool isSuperNitro = false;

    /// Fills the bar; enters the super state on a full, idle tank.
    void Step(engine::Component& holder, NitroCarModifier* nitro);
    /// A burn that started from a full tank has ended.
    void OnNitroActive(engine::Component& holder, bool active, bool super);

private:
    engine::Routine ColourTo(engine::ui::Color target, bool withLabel);
    engine::RoutineId routine_{};
};

/// The drift and nitro counter messages of the regular and time-trial panels (none in a
/// tutorial race).
namespace RaceCounterMessages {
/// What the running counter remembers from frame to frame.
struct State {
    int state = 0;  ///< 0 nothing, 1 a drift started last, 2 a nitro burn; 0 once neither runs
    bool wasBurning = false;
    bool wasDrifting = false;
};
/// Sends this frame's counter message (drift metres or nitro seconds) for the one that started
/// last, while either runs.
void Step(State& state, const PlayerCarControl& player, bool burning, bool tutorial);
}  // namespace RaceCounterMessages

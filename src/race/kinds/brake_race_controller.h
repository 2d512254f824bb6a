/** @file brake_race_controller.h One brake race: its track, its car, its phase, its clock and its result. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "car/drive/brake_race.h"
#include "car/drive/brake_race_car.h"
#include "car/drive/race_phase.h"
#include "car/drive/race_phase_changed_event.h"
#include "core/event.h"
#include "core/singleton.h"
#include "engine/handle.h"
#include "race/i_race_result_source.h"

class BrakeRaceCarControl;
namespace DataModel {
struct CarData;
}

/// Lives in the menu scene's brake race item. `Initialize` builds a track from one of
/// `trackTemplates` and the player's car on its spline; the phase goes out under
/// "RacePhaseChanged" on one re-sent event, like a main race's. The clock counts scaled time
/// from creation (standing while the game is paused) and is never reset; the time limit counts
/// from `Go`. While enabled it is the race the car asks (`IBrakeRace`) and the registered result
/// source.
///
/// The result is fixed when the phase becomes `FinishStarted`: a win when the car stands in the
/// finish zone with time left and the race was not cancelled. A race aborted or false-started is
/// lost even with the car inside, and reading the result later, when the clock has run on, gives
/// the same answer.
class BrakeRaceController : public Singleton<BrakeRaceController>, public IRaceResultSource, public IBrakeRace {
public:
    /// Tells the car sounds how to find a bound brake race.
    BrakeRaceController();

    float elapsedTime = 0;
    float startTime = 0;
    std::unique_ptr<BrakeRaceCar> playerCar;
    float goalTime = 0;
    /// Template paths; set with the scene.
    std::vector<std::string> trackTemplates;
    engine::Handle<engine::GameObject> currentTrack;

    RacePhase GetRacePhase() const { return racePhase_; }
    /// A value equal to the phase changes nothing; any other is stored and dispatched.
    void SetRacePhase(RacePhase phase);
    /// Seconds left: goalTime − (elapsedTime − startTime); negative once the time is up.
    float Timer() const { return goalTime - (elapsedTime - startTime); }

    /// Builds the track and the car for a race of `time` seconds. False, logged, with nothing
    /// built when there is no track template, the template lacks its spline or its
    /// `BrakeRaceTrack`, or the car gets no brake control.
    bool Initialize(float time, const DataModel::CarData& carData);
    bool CheckRaceResult() override;
    /// Ends the race at once as a loss (abort, false start).
    void Cancel();
    /// Back to `Init` without telling anyone; the track and the car are gone.
    void Restart();
    void Pause();
    void Unpause();

    BrakeRaceCarControl* PlayerControl() const;
    engine::GameObject* CurrentTrack() const { return currentTrack.Get(); }

    // IBrakeRace
    float ElapsedTime() const override { return elapsedTime; }
    float StartTime() const override { return startTime; }
    RacePhase Phase() const override { return racePhase_; }
    void SetPhase(RacePhase phase) override { SetRacePhase(phase); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnRacePhaseChanged(Events::Event& e);
    void DestroyTrackAndCar();
    bool Fail(const std::string& why);

    RacePhase racePhase_ = RacePhase::Init;
    RacePhaseChangedEvent racePhaseChangeEventCache;
    bool dispatchingPhase_ = false;
    bool listening_ = false;
    bool cancelled_ = false;
    bool resultFixed_ = false;
    bool result_ = false;
};

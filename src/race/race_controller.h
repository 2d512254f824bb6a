/** @file race_controller.h The race track scene's controller: builds a race from its record, runs its phases and judges it. */
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "car/drive/car_race.h"
#include "car/drive/race_phase.h"
#include "car/drive/race_phase_changed_event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "race/i_race_result_source.h"
#include "race/race_data.h"
#include "race/race_start_type.h"
#include "race/screens/camera/race_camera_race.h"

class BotCar;
class Car;
class CarInput;
class PlayerCar;
namespace Events {
class Event;
}

/// The set-up refused the record or failed while building: nothing of the race is left.
class RaceSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One per race scene. `Init` builds the race on a copy of the record (the caller's record stays
/// as it was, so a retry starts from the same place); every frame counts time, places, the goal
/// and the jammer; the phase moves only through `SetRacePhase`, which sends one cached
/// "RacePhaseChanged". While it lives it is the cars' `ICarRace` and the race's `IRaceResultSource`.
class RaceController : public engine::Component, public ICarRace, public IRaceResultSource, public IRaceCameraRace {
public:
    static constexpr const char* kReplayPath = "Replays/{0}/{1}/{2}";
    static constexpr const char* kJammingHitEvent = "JammingHitEvent";
    static constexpr float kJammerOffsetTolerance = 3;  ///< metres off the held offset
    static constexpr float kMaxStartDelay = 0.5f;       ///< seconds

    /// Tells the car sounds how to find the race and its start.
    RaceController();
    ~RaceController() override;

    /// The cached scene instance, else the first one found in the scene (none outside a race).
    static RaceController* Instance();

    /// Builds the race (once per scene: a second call is refused and logged). Throws
    /// `RaceSetupError` for a record the set-up check refuses (nothing built) and for a failure
    /// while building, after destroying what it built.
    void Init(const RaceData& raceData);
    /// Triggers, traffic, camera, cars and counters back to the start.
    void ResetParameters();
    /// `ResetParameters`, then `StartAnimation`.
    void Restart();
    /// Destroys every race car and empties `CarsList` (the bot list keeps its entries).
    void ClearCars();
    /// The player's start on the central trajectory.
    float GetStartTime();

    // What the race camera reads of the race.
    std::vector<IRaceCameraRace::Bot> Bots() const override;
    float PlayerTimeOffset() const override;
    std::shared_ptr<const Trajectories::Trajectory> CentralTrajectory() const override;
    float FinishTime() const override;
    bool CheckRaceResult() const override;

    // --- phases --------------------------------------------------------------------------------
    RacePhase GetRacePhase() const { return racePhase; }
    /// A different phase is stored and announced; the current one does nothing.
    void SetRacePhase(RacePhase phase);

    void Pause();
    void Unpause();
    /// A false start or an abort: `FinishStarted`.
    void Cancel();

    // --- result --------------------------------------------------------------------------------
    /// The cars still running get finish times from the player's.
    void ValidateFinishTime() override;
    bool IsPlayerFinishedRace() const;
    /// True when the player won; sorts `CarsList` by finish time for the goals judged by place.
    bool CheckRaceResult() override;

    // --- ICarRace ------------------------------------------------------------------------------
    float TrackTime() const override { return elapsedTime_ - startTime_; }
    RacePhase Phase() const override { return racePhase; }
    void SetPhase(RacePhase phase) override { SetRacePhase(phase); }
    RaceType Type() const override;
    void DropCheckpoint(CarControl& bot, float trajectoryTime) override;

    // --- read-only state -------------------------------------------------------------------------
    bool IsPaused() const { return isPaused_; }
    float ElapsedTime() const { return elapsedTime_; }
    float StartTime() const { return startTime_; }
    float BonusTime() const { return bonusTime_; }
    float PlayerFinishedTrackProgress() const { return playerFinishedTrackProgress_; }
    int PlayerPlace() const { return playerPlace_; }
    /// The race being run: the controller's own copy of the record given to `Init`.
    const std::shared_ptr<RaceData>& GetRaceData() const { return raceData; }
    RaceStartType StartType() const;
    const std::vector<Car*>& CarsList() const { return carsList; }
    const std::vector<BotCar*>& BotCars() const { return botsList; }
    /// The first car of `CarsList` that is a `PlayerCar`.
    PlayerCar* GetPlayerCar() const;
    CarInput* PlayerInput() const { return playerInputComp; }
    int Goal() const { return goalCounter; }
    int Slalom() const { return slalomCounter; }
    int PlayerDamage() const { return playerDamage; }
    bool IsJammerEnabled() const { return jammerState; }
    float JammerCharge() const { return jammerCharge; }
    int DriftPointsNeed() const;
    /// Whether each bot of `BotCars` found its replay.
    const std::vector<bool>& BotReplaysLoaded() const { return botReplayLoaded_; }
    bool IsInitialised() const { return initialised_; }
    /// The dynamic checkpoints the bots dropped in this run.
    int DroppedCheckpointCount() const { return static_cast<int>(droppedCheckpoints_.size()); }

    /// The minimap's object, active exactly while the phase is `Go`; found when the race is set up.
    engine::Handle<engine::GameObject> minimap;
    float jammerChargeSpeed = 0.3f;
    float jammerLooseSpeed = 1.5f;
    float jammerOnTime = 10;
    float jammerOffTime = 5;
    bool jammerState = false;
    float jammerStateChangedTime = 0;
    float jammerCharge = 0;
    float jammerOffset = 0;
    int slalomCounter = 0;
    int playerDamage = 0;
    int goalCounter = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    RacePhase racePhase = RacePhase::Init;
    std::shared_ptr<RaceData> raceData;
    std::vector<Car*> carsList;
    std::vector<BotCar*> botsList;
    RacePhaseChangedEvent racePhaseChangeEventCache;
    CarInput* playerInputComp = nullptr;

private:
    void Build(const RaceData& raceData);
    void DestroyCars();
    void StepJammer();
    void AddListeners();
    void RemoveListeners();
    void OnPrizeObtained(Events::Event& e);
    void OnSlalomObtained(Events::Event& e);
    void OnRacePhaseChanged(Events::Event& e);
    void OnPlayerCarDamage(Events::Event& e);
    void OnCheckpointObtained(Events::Event& e);
    void OnBotCarDamage(Events::Event& e);

    bool isPaused_ = false;
    float elapsedTime_ = 0;
    float startTime_ = 0;
    float bonusTime_ = 0;
    float playerFinishedTrackProgress_ = 0;
    int playerPlace_ = 0;
    bool initialised_ = false;
    bool listening_ = false;
    bool dispatchingPhase_ = false;
    std::vector<CarControl*> Controls() const;
    CarControl* PlayerControl() const;

    std::vector<std::unique_ptr<Car>> ownedCars_;
    std::vector<bool> botReplayLoaded_;
    std::vector<engine::Handle<engine::GameObject>> droppedCheckpoints_;
};

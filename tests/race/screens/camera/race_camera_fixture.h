/** @file race_camera_fixture.h A race camera on a built-in track with the player's car on a lane. */
#pragma once

#include <memory>
#include <vector>

#include "car/drive/car_race.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/race_track_fixture.h"
#include "engine/game_object.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_race.h"

namespace race_camera_testing {

/// The race as the camera sees it, set by each test.
class FixtureRace : public IRaceCameraRace, public ICarRace {
public:
    std::vector<Bot> bots;
    float playerOffset = 0;
    std::shared_ptr<const Trajectories::Trajectory> central;
    float finish = 0.9f;
    bool won = false;
    RacePhase phase = RacePhase::Init;

    std::vector<Bot> Bots() const override { return bots; }
    float PlayerTimeOffset() const override { return playerOffset; }
    std::shared_ptr<const Trajectories::Trajectory> CentralTrajectory() const override { return central; }
    float FinishTime() const override { return finish; }
    bool CheckRaceResult() const override { return won; }
    float TrackTime() const override { return 0; }
    RacePhase Phase() const override { return phase; }
    void SetPhase(RacePhase p) override { phase = p; }
    RaceType Type() const override { return RaceType::Regular; }
    void ValidateFinishTime() override {}
    void DropCheckpoint(CarControl&, float) override {}
};

class RaceCameraTest : public car_drive_testing::RaceTrackTest {
protected:
    RaceCameraTest() {
        race.central = central;
        IRaceCameraRace::SetCurrent(&race);
        ICarRace::SetCurrent(&race);
        NewCar();
    }
    /// The player's car, new, standing on lane 2 at time 0.1 and moved by the tests alone.
    void NewCar() {
        player = std::make_unique<PlayerCar>(Record(GlobalData::Configurations->Cars.front().id));
        player->Compile();
        car = player->playerControl();
        car->SetTrack(central, lanes, 1);
        car->startTime = 0.1f;
        car->ResetPositionAndRotation(0.1f);
        car->isCalcPhysics = false;
        extras = &car->gameObject().AddComponent<CameraTargetExtras>();
    }
    ~RaceCameraTest() override {
        IRaceCameraRace::SetCurrent(nullptr);
        ICarRace::SetCurrent(nullptr);
    }

    /// A camera with the given configuration (none: the built-in one), following the car.
    RaceCamera& MakeCamera(std::shared_ptr<const RaceCameraConfigAsset> config = nullptr, RaceType type = RaceType::Regular) {
        auto& object = engine().CreateObject("MainCamera");
        RaceCamera& camera = object.AddComponent<RaceCamera>(std::move(config));
        camera.target = car;
        camera.Initialize(type);
        return camera;
    }

    /// Moves the car along its lane by the seconds at its speed, pose applied.
    void Drive(float seconds) {
        car->StepTrack(seconds);
    }

    FixtureRace race;
    std::unique_ptr<PlayerCar> player;
    PlayerCarControl* car = nullptr;
    CameraTargetExtras* extras = nullptr;
};

}  // namespace race_camera_testing

/** @file donuts_minigame_controller.h One donuts game: its car, centre, phase, figure and count. */
#pragma once

#include <memory>
#include <vector>

#include "cameras/follow/donuts_camera_game.h"
#include "car/drive/donuts_minigame.h"
#include "core/singleton.h"
#include "engine/handle.h"
#include "garage/screens/donuts_data.h"
#include "profile/car_data.h"
#include "race/kinds/donuts_cutscene_config.h"

class DonutsCamera;
class DonutsCar;
class DonutsCarControl;
namespace engine {
class GameObject;
}

/// Lives in the menu scene's donuts place. `Initialize` builds the donuts car at its start pose
/// and waits in `Steady`; the screen starts the game with `StartAnimation`. In the two-point game
/// its frame step runs the figure's curve time by the car's speed and counts the figures; the
/// one-point game is counted from the car's turn. Every phase write is announced, also a write
/// of the phase it already has. The car, the centre and the points are children of the
/// controller's object and placed in its frame.
class DonutsMinigameController : public Singleton<DonutsMinigameController>,
                                 public IDonutsMinigame,
                                 public IDonutsCameraGame {
public:
    static constexpr float MIN_TIME_DELTA = 0.08f;
    static constexpr float MAX_TIME_DELTA = 0.25f;

    /// Tells the camera to find the game as `InstanceIfAny` does.
    DonutsMinigameController();

    bool dontFailed = false;
    DonutsType gameType = DonutsType::OnePoint;
    DonutsCutsceneConfig curvesConfig;
    engine::Handle<engine::GameObject> drift1Point;
    std::vector<engine::Handle<engine::GameObject>> drift2Points;
    engine::Handle<engine::GameObject> epicenter;
    std::shared_ptr<DonutsCar> car;
    std::shared_ptr<DataModel::CarData> carData;
    int donuts = 0;
    engine::Handle<DonutsCamera> donutsCamera;
    RacePhase racePhase = RacePhase::Init;
    DonutsCarControl* carControl = nullptr;
    float angleOffset = 0;
    DonutsData donutsData;
    float timeForCurve = 0;

    // --- the game as the car sees it ------------------------------------------------------
    RacePhase Phase() const override { return racePhase; }
    void SetPhase(RacePhase phase) override;
    DonutsType GameType() const override { return gameType; }
    bool DontFailed() const override { return dontFailed; }
    float GetAngleOffset() const override { return angleOffset; }
    float GetTimeForCurve() const override { return timeForCurve; }
    float GetCarAngle() const override;
    float GetWheelsAngle() const override;
    float GetCarDistanceCoeff() const override;
    float GetCarBodyXRotate() const override;
    float GetCarBodyZRotate() const override;
    float GetEpicenterMove() const override;

    // --- the game as the screen sees it ---------------------------------------------------
    /// Neither `Init` nor `Steady`.
    bool IsGameInProgress() const;
    /// Two-point: the figures counted; one-point: whole turns below yaw 0 (−1 above 0).
    int Donuts() const;
    float DonutProgress() const;
    float TachometerAngle() const;
    DonutsCarControl* GetDonutsCarControl() const override { return carControl; }

    /// Prepares a game (no record: one-point of 5 that waits for its start). Without a car
    /// record the camera looks at the place and the game stays unprepared.
    void Initialize(std::shared_ptr<DataModel::CarData> _carData, const DonutsData* _donutsData);
    void DestroyCar();
    /// `Init`, no routines, no car.
    void ResetGame();
    void Cancel() { SetPhase(RacePhase::AfterFinish); }
    void Pause();
    void Unpause();

    /// How far the figure's curve time moves in a frame of `seconds` at the car's speed: in the
    /// start animation by the speed, from half to full rate as it nears its end; in `Go` by the
    /// speed within `MIN_TIME_DELTA` .. `MAX_TIME_DELTA`; after the finish by the speed up to the
    /// highest rate, and not at all once the car stands.
    static float CurveAdvance(RacePhase phase, float timeForCurve, float speed, float seconds,
                              const DonutsCutsceneConfig& config);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void PreparePoints();
    void UpdateEpicenter();
    void InitCamera(engine::GameObject& target);
};

/** @file donuts_minigame_controller.cpp Preparing a donuts game, its phase and the two-point
 * figure's clock. */
#include "race/kinds/donuts_minigame_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/donuts_car_audio_controller.h"
#include "cameras/follow/donuts_camera.h"
#include "car/drive/donuts_car.h"
#include "car/drive/donuts_car_control.h"
#include "car/drive/donuts_start_car_modifier.h"
#include "car/drive/race_phase_changed_event.h"
#include "car/look/car_visual_settings.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "state/application_manager.h"

// Prepares a donuts game and drives the figure around two points. Initialize rebuilds the car,
// places the centre and announces Steady; from then on Update moves timeForCurve from 0 to 1 once
// per figure. The curve getters and UpdateEpicenter share that one time, so car, wheels, body and
// centre stay in step. In the one-point game Update does nothing and the figures are counted from
// the car's yaw instead. The camera's finder looks the instance up at each call, so it may get
// null.
DonutsMinigameController::DonutsMinigameController() {
    IDonutsCameraGame::SetFinder([]() -> IDonutsCameraGame* { return InstanceIfAny(); });
}

void DonutsMinigameController::Awake() {
    Singleton::Awake();
    IDonutsMinigame::SetCurrent(this);
}

// Gives up the current-game slot only if it still holds this game. carControl points into the car,
// so it is cleared before the car is released.
void DonutsMinigameController::OnDestroy() {
    if (IDonutsMinigame::Current() == this) IDonutsMinigame::SetCurrent(nullptr);
    carControl = nullptr;
    car.reset();
    Singleton::OnDestroy();
}

// Dispatches even when the phase is unchanged. The value is stored first, so listeners that read
// racePhase see the new one, and each call has its own event, so a listener may set another phase
// during the dispatch.
void DonutsMinigameController::SetPhase(RacePhase phase) {
    racePhase = phase;
    RacePhaseChangedEvent changed;
    changed.Phase = phase;
    EventManager::DispatchEvent(changed);
}

// Like the getters below, reads its curve at the shared timeForCurve; Update advances that only in
// the two-point game, so otherwise it stays at startCurveTime.
float DonutsMinigameController::GetCarAngle() const {
    return curvesConfig.carMoveCurve.Evaluate(timeForCurve);
}
float DonutsMinigameController::GetWheelsAngle() const {
    return curvesConfig.carWheelSteeringCurve.Evaluate(timeForCurve);
}
float DonutsMinigameController::GetCarDistanceCoeff() const {
    return curvesConfig.distanceCoeffCurve.Evaluate(timeForCurve);
}
float DonutsMinigameController::GetCarBodyXRotate() const {
    return curvesConfig.carBodyXRotateCurve.Evaluate(timeForCurve);
}
float DonutsMinigameController::GetCarBodyZRotate() const {
    return curvesConfig.carBodyZRotateCurve.Evaluate(timeForCurve);
}
float DonutsMinigameController::GetEpicenterMove() const {
    return curvesConfig.epicenterMoveCurve.Evaluate(timeForCurve);
}

// The start animation and the phases after the finish count as in progress too, not just Go.
bool DonutsMinigameController::IsGameInProgress() const {
    return racePhase != RacePhase::Init && racePhase != RacePhase::Steady;
}

int DonutsMinigameController::Donuts() const {
    if (gameType == DonutsType::TwoPoints) return donuts;
    const float yaw = carControl ? carControl->yaw : DonutsCarControl::kOnePointStartYaw;
    // Yaw falls as the car circles: -800 / -360 is 2.22, which gives 2 whole figures. Floor rounds
    // downwards, so a yaw of 90 gives -1 rather than 0.
    return static_cast<int>(std::floor(yaw / -360.0f));
}

float DonutsMinigameController::DonutProgress() const {
    return carControl ? carControl->DonutProgress() : 0;
}

// Without a car the needle rests at its lowest angle, so a display can ask at any time.
float DonutsMinigameController::TachometerAngle() const {
    return carControl ? carControl->tachometerAngle : DonutsCarControl::TACHOMETER_ANGLE_MIN;
}

// Null settings mean the defaults. Null car data removes the old car, points the camera at this
// object and returns with the phase as it was.
void DonutsMinigameController::Initialize(std::shared_ptr<DataModel::CarData> _carData,
                                          const DonutsData* _donutsData) {
    IDonutsMinigame::SetCurrent(this);
    donutsData = _donutsData ? DonutsData::Checked(*_donutsData) : DonutsData{};
    gameType = donutsData.type;
    donuts = 0;
    carData = std::move(_carData);
    timeForCurve = curvesConfig.startCurveTime;

    // The old car goes before the early return below, so it disappears even when no new one is
    // built.
    DestroyCar();
    if (!carData) {
        InitCamera(gameObject());
        return;
    }

    CarVisualSettings settings;
    settings.bodyTextureResolution = 2048;
    settings.multiplerLightF = 0.5f;
    settings.multiplerLightR = 0.3f;
    car = std::make_shared<DonutsCar>(*carData, settings);
    car->SceneObjectName = "DonutsCar";
    car->Compile();
    car->Parent(&gameObject());
    carControl = car->donutsControl();
    if (engine::GameObject* object = car->gameObject()) object->AddComponent<DonutsCarAudioController>().Init(*car);

    // Has to come before the car is placed, because it moves and turns the centre that the car is
    // set on.
    PreparePoints();
    if (engine::GameObject* centre = epicenter.Get(); centre && carControl) {
        // With two points the heading is the one PreparePoints gave the centre, from the first
        // point to the second; with one point it is this object's own rotation.
        const engine::Quaternion rotation = gameType == DonutsType::TwoPoints
                                                ? centre->transform().localRotation
                                                : gameObject().transform().localRotation;
        carControl->SetEpicenterAndRotation(*centre, rotation);
        carControl->InitModifiers();
    } else {
        Console::Error(
            "[DonutsMinigameController] the place has no epicenter: the car stays where it was "
            "built");
    }
    if (engine::GameObject* object = car->gameObject()) InitCamera(*object);
    // Announced last, when car, centre and camera are set up, so listeners to Steady find them
    // ready.
    SetPhase(RacePhase::Steady);
}

void DonutsMinigameController::PreparePoints() {
    engine::GameObject* centre = epicenter.Get();
    if (!centre) return;
    if (gameType == DonutsType::TwoPoints) {
        for (const auto& point : drift2Points)
            if (point) point->SetActive(true);
        if (drift2Points.size() < 2 || !drift2Points[0] || !drift2Points[1]) {
            Console::Error(
                "[DonutsMinigameController] the two-point game needs two points in drift2Points");
            return;
        }
        auto& first = drift2Points[0]->transform();
        const engine::Vector3 towards =
            drift2Points[1]->transform().localPosition - first.localPosition;
        // Heading about the vertical axis in degrees, 0 along +z: an offset of (10, 0, 10) gives
        // 45 and (5, 0, 0) gives 90. A height difference between the points plays no part.
        const float yaw = std::atan2(towards.x, towards.z) * 57.29577951308232f;
        first.localRotation = engine::Quaternion::Euler(0, yaw, 0);
        angleOffset = yaw;
        centre->transform().localPosition = first.localPosition;
        centre->transform().localRotation = first.localRotation;
        // Moves the centre from the first point to where the curve puts it at timeForCurve; the
        // rotation set above stays.
        UpdateEpicenter();
        return;
    }
    // The points of the other game are switched off, since the same place serves both kinds.
    for (const auto& point : drift2Points)
        if (point) point->SetActive(false);
    if (engine::GameObject* one = drift1Point.Get()) {
        centre->transform().localPosition = one->transform().localPosition;
        centre->transform().localRotation = one->transform().localRotation;
    } else {
        Console::Error("[DonutsMinigameController] the one-point game needs drift1Point");
    }
}

void DonutsMinigameController::UpdateEpicenter() {
    engine::GameObject* centre = epicenter.Get();
    if (!centre || drift2Points.size() < 2 || !drift2Points[0] || !drift2Points[1]) return;
    // With onlyOnePoint the curve is read at 0 throughout, so the centre holds the place its start
    // value gives.
    const float a =
        curvesConfig.epicenterMoveCurve.Evaluate(curvesConfig.onlyOnePoint ? 0 : timeForCurve);
    // Unclamped, so a curve may overshoot: a value of 1.1 puts the centre a tenth of the way past
    // the second point.
    centre->transform().localPosition = engine::Vector3::LerpUnclamped(
        drift2Points[0]->transform().localPosition, drift2Points[1]->transform().localPosition, a);
}

void DonutsMinigameController::InitCamera(engine::GameObject& target) {
    if (DonutsCamera* camera = donutsCamera.Get()) camera->Init(target);
}

void DonutsMinigameController::DestroyCar() {
    carControl = nullptr;
    if (!car) return;
    car->Destroy();
    car.reset();
}

// Init goes out while the car still exists, so listeners can still reach it during the dispatch;
// routines are stopped before the car is destroyed.
void DonutsMinigameController::ResetGame() {
    SetPhase(RacePhase::Init);
    StopAllRoutines();
    DestroyCar();
}

void DonutsMinigameController::Pause() {
    ApplicationManager::Pause();
}
void DonutsMinigameController::Unpause() {
    ApplicationManager::Unpause();
}

void DonutsMinigameController::Update() {
    if (gameType != DonutsType::TwoPoints || engine::Time::TimeScale() == 0) return;
    RacePhase phase = racePhase;
    if (phase != RacePhase::StartAnimation && phase != RacePhase::Go &&
        phase != RacePhase::AfterFinish)
        return;

    // The time is clamped to 1 below and wraps only on the next frame, so the curves' end values
    // are shown for a frame; any excess is dropped, not carried over.
    if (timeForCurve >= 1) {
        timeForCurve = 0;
        // Only figures completed during Go count; the partial one of the start animation and those
        // after the finish do not.
        if (phase == RacePhase::Go && !curvesConfig.dontDonutsIncrement) ++donuts;
        if (phase == RacePhase::StartAnimation && carControl)
            if (auto* start = carControl->GetCarModifier<DonutsStartCarModifier>()) start->Stop();
        // Read again because stopping the start modifier may have moved the game to another phase,
        // and the advance below depends on it.
        phase = racePhase;
    }

    const float advance = CurveAdvance(phase, timeForCurve, carControl ? carControl->speed : 0,
                                       engine::Time::DeltaTime(), curvesConfig);
    timeForCurve = std::clamp(timeForCurve + advance, 0.0f, 1.0f);
    UpdateEpicenter();
}

float DonutsMinigameController::CurveAdvance(RacePhase phase, float timeForCurve, float speed,
                                             float seconds, const DonutsCutsceneConfig& config) {
    // Figures per second: speed 240 with speedCoeff 480 gives 0.5, one figure in two seconds.
    const float rate = speed / config.speedCoeff;
    if (phase == RacePhase::StartAnimation) {
        const float start = config.startCurveTime;
        // The share of the start animation already done, which raises the rate from half to full:
        // from 0.75, a time of 0.875 gives 0.5 and so a factor of 0.75.
        const float f = std::clamp((timeForCurve - start) / (1 - start), 0.0f, 1.0f);
        return seconds * (0.5f + 0.5f * f) * rate;
    }
    // Go has a lower bound as well, so even a standing car gets MIN_TIME_DELTA; after the finish
    // the bound is 0 and the figure slows down with the car.
    if (phase == RacePhase::Go) return seconds * std::clamp(rate, MIN_TIME_DELTA, MAX_TIME_DELTA);
    if (phase == RacePhase::AfterFinish && speed > 0)
        return seconds * std::clamp(rate, 0.0f, MAX_TIME_DELTA);
    // Covers a car that has stopped after the finish and the phases in which the figure does not
    // run.
    return 0;
}

/** @file brake_race_controller.cpp The brake race's set-up, clock, phase and judging. */
#include "race/kinds/brake_race_controller.h"

#include "audio/car_audio_race_hooks.h"
#include "car/drive/brake_race_car.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/car_params.h"
#include "car/drive/race_type.h"
#include "car/look/car_visual_settings.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/service_locator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "race/kinds/brake_race_track.h"
#include "race/screens/camera/race_camera.h"
#include "state/application_manager.h"

// Runs one brake race from set-up to verdict. Initialize replaces the track and car, the Go event
// stamps startTime, Update adds scaled time, and SetRacePhase fixes the result when FinishStarted
// begins. The time-out and Cancel both call the car's Finish first and then go through
// SetRacePhase, so judging happens in one place. The listener that starts the clock is attached in
// OnEnable, so the controller has to be enabled before the phase becomes Go.
BrakeRaceController::BrakeRaceController() {
    CarAudioRaceHooks::Get().brakeRace = [] { return IsInstantiated(); };
}

void BrakeRaceController::SetRacePhase(RacePhase phase) {
    if (phase == racePhase_) return;
    racePhase_ = phase;
    if (phase == RacePhase::FinishStarted && !resultFixed_) {
        // Judged once, as the race ends: the clock runs on afterwards and must not change it.
        const BrakeRaceCarControl* car = PlayerControl();
        // With goalTime 3 and startTime 10, a car in the zone wins at elapsedTime 12.5 (0.5 s
        // left) but loses at 13, because exactly zero seconds left does not count.
        result_ = !cancelled_ && car && car->IsInFinishZone() && Timer() > 0;
        resultFixed_ = true;
    }
    // Announced last, so a listener that asks for the phase or the result already gets the new
    // phase and the fixed verdict.
    RacePhaseChangedEvent::Announce(racePhaseChangeEventCache, dispatchingPhase_, phase);
}

// Also removes whatever Initialize had built before the failing step, so a refused race leaves no
// half-made track or car behind.
bool BrakeRaceController::Fail(const std::string& why) {
    Console::Error("[BrakeRaceController] " + why);
    DestroyTrackAndCar();
    return false;
}

// The phase and the clock are not touched here: Restart puts the phase back to Init, and the next
// Go restamps startTime.
bool BrakeRaceController::Initialize(float time, const DataModel::CarData& carData) {
    DestroyTrackAndCar();
    cancelled_ = resultFixed_ = result_ = false;
    // 1.
    if (trackTemplates.empty()) return Fail("no brake track template: the race cannot start");
    const std::string path = Extensions::GetRandom(trackTemplates);
    engine::GameObject* track = ResourcesManager::InstantiateTemplate(&gameObject(), path);
    if (!track) return Fail("no brake track template at '" + path + "'");
    // Stored before the checks below, because Fail finds the track to destroy through this handle.
    currentTrack = track->GetHandle();
    // 2.
    auto* holder = track->GetComponentInChildren<BrakeRaceTrackSpline>();
    auto* marker = track->GetComponent<BrakeRaceTrack>();
    if (!holder || !holder->spline || holder->spline->SegmentCount() == 0)
        return Fail("the brake track '" + path + "' has no spline");
    if (!marker) return Fail("the brake track '" + path + "' has no BrakeRaceTrack on its root");
    // 3.
    CarVisualSettings settings;
    settings.carLightType = CarLightTypes::All;
    settings.bodyTextureResolution = 2048;
    settings.multiplerLightF = 0.5f;
    settings.multiplerLightR = 0.3f;
    // 4.
    playerCar = std::make_unique<BrakeRaceCar>(carData, settings);
    // Compiled before the control is fetched; PlayerControl likewise gives out no control for a
    // car that is not compiled.
    playerCar->Compile();
    playerCar->Parent(&gameObject());
    BrakeRaceCarControl* control = playerCar->brakeControl();
    if (!control) return Fail("the car " + carData.Id + " has no brake race control");
    // 5.
    control->SetParams(CarParams(carData));
    control->startTime = marker->startPlayerTime;
    control->InitModifiers();
    control->trajectoryBezier = holder->spline;
    control->SetPositionAndRotation(marker->startPlayerTime);
    // 6.
    goalTime = time;
    // 7.
    if (RaceCamera::IsInstantiated() || engine::Engine::Current().FindObjectOfType<RaceCamera>()) {
        // Reached only when a camera is known to exist; a scene without one skips this step and
        // the race still starts.
        if (auto* camera = RaceCamera::Instance()) {
            camera->target = static_cast<CarControl*>(control);
            camera->Initialize(RaceType::Brake);
        }
    }
    return true;
}

// Before the result is fixed this is a live answer, what the verdict would be if the race ended
// now, and it can change from frame to frame.
bool BrakeRaceController::CheckRaceResult() {
    if (resultFixed_) return result_;
    const BrakeRaceCarControl* car = PlayerControl();
    return !cancelled_ && car && car->IsInFinishZone() && Timer() > 0;
}

void BrakeRaceController::Cancel() {
    // A race already over keeps the result it ended with.
    if (!resultFixed_) cancelled_ = true;
    if (BrakeRaceCarControl* car = PlayerControl()) car->Finish();
    // Comes after cancelled_ is set, since the judging inside reads that flag; the other way
    // round, a car standing in the zone would win an aborted race.
    SetRacePhase(RacePhase::FinishStarted);
}

void BrakeRaceController::Restart() {
    racePhase_ = RacePhase::Init;
    cancelled_ = resultFixed_ = result_ = false;
    DestroyTrackAndCar();
}

void BrakeRaceController::Pause() {
    ApplicationManager::Pause();
    if (engine::Engine::Exists()) engine::Engine::Current().audio().listenerPaused = true;
}

void BrakeRaceController::Unpause() {
    ApplicationManager::Unpause();
    if (engine::Engine::Exists()) engine::Engine::Current().audio().listenerPaused = false;
}

// Null until a compiled car exists and again after it is destroyed, so callers test the pointer
// before use.
BrakeRaceCarControl* BrakeRaceController::PlayerControl() const {
    return playerCar && playerCar->IsCompiled() ? playerCar->brakeControl() : nullptr;
}

// Does nothing when there is neither track nor car, which lets Initialize, Fail, Restart and
// OnDisable call it in any state.
void BrakeRaceController::DestroyTrackAndCar() {
    if (engine::GameObject* track = currentTrack.Get()) engine::Engine::Current().Destroy(*track);
    currentTrack.Reset();
    if (playerCar) {
        // The camera lets go before the car is destroyed, while PlayerControl can still name it; a
        // camera that follows something else keeps its target.
        if (auto* camera = RaceCamera::InstanceIfAny();
            camera && camera->target.Get() == static_cast<CarControl*>(PlayerControl()))
            camera->target = nullptr;
        playerCar->Destroy();
        playerCar.reset();
    }
}

void BrakeRaceController::OnEnable() {
    if (!listening_) {
        listening_ = true;
        EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                       Events::EventHandler::Bind(this, &BrakeRaceController::OnRacePhaseChanged));
    }
    ServiceLocator::Register<IRaceResultSource>(this);
    IBrakeRace::SetCurrent(this);
}

// Can run twice, since OnDestroy calls it as well; the listening_ flag and the identity checks
// below turn the second run into a no-op.
void BrakeRaceController::OnDisable() {
    DestroyTrackAndCar();
    if (listening_) {
        listening_ = false;
        EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                          Events::EventHandler::Bind(this, &BrakeRaceController::OnRacePhaseChanged));
    }
    // Gives up the registration only if it is still this race's, so a source registered later
    // stays in place.
    if (ServiceLocator::Resolve<IRaceResultSource>() == this) ServiceLocator::Deregister<IRaceResultSource>();
    if (IBrakeRace::Current() == this) IBrakeRace::SetCurrent(nullptr);
}

void BrakeRaceController::OnDestroy() {
    OnDisable();
    Singleton::OnDestroy();
}

void BrakeRaceController::Update() {
    if (engine::Time::TimeScale() == 0) return;
    elapsedTime += engine::Time::DeltaTime();
    // A time-out is judged with Timer() at or below zero and so is a loss; a win needs
    // FinishStarted to be set while time remains.
    if (racePhase_ == RacePhase::Go && Timer() <= 0) {
        if (BrakeRaceCarControl* car = PlayerControl()) car->Finish();
        SetRacePhase(RacePhase::FinishStarted);
    }
}

// The clock is never reset, so the limit is measured from this stamp: Go at elapsedTime 7.5 with
// goalTime 3 leaves 1.5 s when elapsedTime is 9.
void BrakeRaceController::OnRacePhaseChanged(Events::Event& e) {
    if (static_cast<RacePhaseChangedEvent&>(e).Phase == RacePhase::Go) startTime = elapsedTime;
}

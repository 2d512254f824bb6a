/** @file race_camera.cpp The race camera: module list, switching, settings choice and the frame step. */
#include "race/screens/camera/race_camera.h"

#include <optional>

#include "audio/audio_controller.h"
#include "audio/car_audio_race_hooks.h"
#include "core/console.h"
#include "core/utils/math_utils.h"
#include "engine/camera.h"
#include "engine/world_pose.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera_config_reader.h"
#include "race/screens/camera/race_camera_follow_module.h"
#include "race/screens/camera/race_camera_module_before_start_lights.h"
#include "race/screens/camera/race_camera_module_drag_ready.h"
#include "race/screens/camera/race_camera_module_drag_start.h"
#include "race/screens/camera/race_camera_module_during_brake_race.h"
#include "race/screens/camera/race_camera_module_during_drag_race.h"
#include "race/screens/camera/race_camera_module_during_drift_race.h"
#include "race/screens/camera/race_camera_module_during_start_lights.h"
#include "race/screens/camera/race_camera_module_finish1.h"
#include "race/screens/camera/race_camera_module_finish2.h"
#include "race/screens/camera/race_camera_module_finish_brake.h"
#include "race/screens/camera/race_camera_module_minigame_vibro.h"
#include "race/screens/camera/race_camera_module_reach_target.h"
#include "race/screens/camera/race_camera_module_shaking_hands.h"
#include "race/screens/camera/race_camera_module_start_brake_race.h"
#include "race/screens/camera/race_camera_module_start_moving.h"
#include "race/screens/camera/race_camera_module_steady.h"
#include "race/screens/camera/race_camera_module_tutorial.h"
#include "tutorial/tutorial_utils.h"

// Drives the scene camera from one current module at a time. Awake makes a working copy of the
// configuration and builds the modules; Initialize then picks the settings entry and the follow
// module for the race type. Each LateUpdate steps the current module, takes its pose into
// position, rotation and fov, and ApplyParameters writes those to the object. Edits during a race
// go to the shared raceSettings entry, so the authored asset stays as it was and Reset can start
// from it again. The hooks capture nothing and look up the instance on each call, so they outlive
// this camera.
RaceCamera::RaceCamera(std::shared_ptr<const RaceCameraConfigAsset> authored) : asset(std::move(authored)) {
    CarAudioRaceHooks::Get().raceCameraDistances = []() -> std::optional<CarAudioRaceHooks::Distances> {
        if (!IsInstantiated()) return std::nullopt;
        const RaceCamera& camera = *Instance();
        if (!camera.raceSettings) return std::nullopt;
        return CarAudioRaceHooks::Distances{camera.raceSettings->minDistance, camera.raceSettings->maxDistance};
    };
}

std::array<float, 32> RaceCamera::DefaultCullDistances() {
    std::array<float, 32> d{};
    d[12] = 200;
    d[15] = 200;
    d[20] = 2000;
    d[21] = 600;
    d[22] = 400;
    d[23] = 150;
    return d;
}

void RaceCamera::Awake() {
    Singleton::Awake();
    camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) camera = &gameObject().AddComponent<engine::Camera>();
    camera->layerCullDistances = layerCullDistances;
    // The built-in resource is read only when the constructor was given no asset. The modules are
    // built last, when the camera, the working copy and raceSettings are all in place.
    if (!asset) asset = RaceCameraConfigReader::LoadBuiltIn();
    MakeWorkingCopy();
    // The list can be empty after reading an authored file. The default entry keeps
    // RaceSettings(), which dereferences the pointer, usable until Initialize chooses by race
    // type.
    raceSettings = assetDirty->raceSettings.empty() ? std::make_shared<RaceCameraRaceSettings>() : assetDirty->raceSettings.front();
    // GetModule returns the first match in this order. currentModule points at a module, not at a
    // vector slot, so a later push_back leaves it valid. The follow module is added by Initialize,
    // because its class depends on the race type.
    modules.push_back(std::make_unique<RaceCameraModuleStartMoving>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleShakingHands>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleMinigameVibro>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleDragReady>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleSteady>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleBeforeStartLights>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleDuringStartLights>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleStartBrakeRace>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleFinish1>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleFinish2>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleTutorial>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleReachTarget>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleDragStart>(*this));
    modules.push_back(std::make_unique<RaceCameraModuleFinishBrake>(*this));
    // The tutorial's road steps reach whichever race camera lives when they run.
    auto& hooks = TutorialUtils::Hooks();
    hooks.raceCameraSettings = [](int id, bool switchModule) {
        if (RaceCamera::IsInstantiated()) RaceCamera::Instance()->TutorialRaceSettings(id, switchModule);
    };
    hooks.tutorialCamera = [](float distance, const engine::Vector3& offset) {
        if (RaceCamera::IsInstantiated()) RaceCamera::Instance()->TutorialCamera(distance, offset);
    };
}

// Fills a new object with defaults first, so start records the asset lacks still have values.
// raceSettings goes on pointing into the old copy until it is chosen again, so a caller that
// rebuilds the copy in mid-life has to choose again too, as Reset does.
void RaceCamera::MakeWorkingCopy() {
    auto copy = std::make_shared<RaceCameraConfigAsset>();
    copy->Initialize();
    if (asset) copy->UpdateFrom(*asset);
    assetDirty = std::move(copy);
}

// The audio controller's listener is off for as long as this component is enabled; OnDisable turns
// it on again.
void RaceCamera::OnEnable() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->AudioListenerSetActive(false);
}

void RaceCamera::OnDisable() {
    if (AudioController::IsInstantiated()) AudioController::Instance()->AudioListenerSetActive(true);
}

// The vector still owns the modules after Destroy; clearing currentModule makes LateUpdate and
// StopCurrentModule skip them from here on.
void RaceCamera::OnDestroy() {
    for (auto& m : modules) m->Destroy();
    currentModule = nullptr;
    Singleton::OnDestroy();
}

void RaceCamera::LateUpdate() {
    if (currentModule) {
        currentModule->LateStep();
        // The pointer is read again after LateStep, so if the step switched modules, the pose
        // comes from the new one.
        position = currentModule->Position();
        rotation = currentModule->Rotation();
        fov = currentModule->Fov();
        hasPose_ = true;
    }
    // Also runs with no current module, which writes the last known pose again each frame.
    ApplyParameters();
}

// Looks for an exact match of size and name, then for the first entry with the name, then makes a
// default one, so the result is never null. With the default list, an unknown size asking for
// "race_drift" gets the medium entry, since medium comes first. The last fallback is not stored in
// assetDirty: it lives only as long as someone holds it.
std::shared_ptr<RaceCameraRaceSettings> RaceCamera::ChooseSettings(const char* name) const {
    const std::string size = target ? CameraTarget::Size(*target) : std::string();
    for (const auto& entry : assetDirty->raceSettings)
        if (entry->carSize == size && entry->name == name) return entry;
    for (const auto& entry : assetDirty->raceSettings)
        if (entry->name == name) {
            Console::Warning("[RaceCamera] No " + std::string(name) + " settings for car size '" + size + "': using " +
                             entry->carSize);
            return entry;
        }
    Console::Warning("[RaceCamera] No " + std::string(name) + " settings at all: using the defaults");
    auto fallback = std::make_shared<RaceCameraRaceSettings>();
    fallback->name = name;
    fallback->carSize = size;
    return fallback;
}

void RaceCamera::Initialize(RaceType type) {
    StopAllRoutines();
    // StopAllRoutines ends the modules' routines as well, since they run on this component; each
    // module is told so that it does not go on waiting for one.
    for (auto& m : modules) m->RoutinesStopped();
    isFollowing_ = false;
    raceType = type;
    switch (type) {
        case RaceType::Regular:
        case RaceType::Drag: raceSettings = ChooseSettings("race_regular"); break;
        case RaceType::Drift: raceSettings = ChooseSettings("race_drift"); break;
        // The brake race has a single entry outside the list, so neither car size nor name plays a
        // part.
        case RaceType::Brake: raceSettings = assetDirty->raceSettingsBrake; break;
        default: return;
    }
    // The cast in GetModule also finds derived classes, so any follow module already present
    // counts. That keeps a restart from adding a second one.
    if (GetModule<RaceCameraModuleDuringRace>()) return;
    switch (type) {
        case RaceType::Regular: modules.push_back(std::make_unique<RaceCameraModuleDuringRegularRace>(*this)); break;
        case RaceType::Drag: modules.push_back(std::make_unique<RaceCameraModuleDuringDragRace>(*this)); break;
        case RaceType::Drift: modules.push_back(std::make_unique<RaceCameraModuleDuringDriftRace>(*this)); break;
        case RaceType::Brake: modules.push_back(std::make_unique<RaceCameraModuleDuringBrakeRace>(*this)); break;
    }
}

void RaceCamera::Reset() {
    StopAllRoutines();
    for (auto& m : modules) m->RoutinesStopped();
    StopCurrentModule();
    // Edits of a start (the tail camera's turn) hold for that start only.
    MakeWorkingCopy();
    // Has to follow the new working copy: it points raceSettings at an entry of that copy instead
    // of the edited one. No module is current afterwards, so the last pose stays until one is
    // activated.
    Initialize(raceType);
}

// Stop runs before the pose is read, so whatever it does to the module's pose is what gets shown
// and handed on. currentModule is cleared only at the end and still names the stopping module
// during Stop.
void RaceCamera::StopCurrentModule() {
    if (!currentModule) return;
    RaceCameraModule* stopping = currentModule;
    stopping->Stop();
    position = stopping->Position();
    rotation = stopping->Rotation();
    fov = stopping->Fov();
    hasPose_ = true;
    ApplyParameters();
    currentModule = nullptr;
}

// Holds only while no module is current; otherwise the next LateUpdate replaces these values with
// the module's pose.
void RaceCamera::SetParameters(const engine::Vector3& p, const engine::Quaternion& r, float f) {
    position = p;
    rotation = r;
    fov = f;
    hasPose_ = true;
    ApplyParameters();
}

void RaceCamera::ApplyParameters() {
    if (!hasPose_) return;
    engine::WorldPose::SetPosition(gameObject(), position);
    engine::WorldPose::SetRotation(gameObject(), rotation);
    if (camera) camera->fieldOfView = fov;
}

// Toggles by the name of the entry in use. The way back goes through ChooseSettings and respects
// car size, while the hood view takes the first entry of that name whatever its size. The default
// list has no such entry, in which case nothing changes.
void RaceCamera::SwitchRaceSettingsInRace() {
    std::shared_ptr<RaceCameraRaceSettings> next;
    if (raceSettings && raceSettings->name == "race_on_hood") {
        next = ChooseSettings("race_regular");
    } else {
        for (const auto& entry : assetDirty->raceSettings)
            if (entry->name == "race_on_hood") {
                next = entry;
                break;
            }
        if (!next) {
            Console::Warning("[RaceCamera] No race_on_hood settings: the view stays");
            return;
        }
    }
    raceSettings = next;
    if (auto* during = GetModule<RaceCameraModuleDuringRace>()) during->Modify();
}

// Writes into the shared entry, and each step sets only the fields it lists. After 55, for
// example, step 22 changes the angles, offset and distances but leaves shakeRadius at 0.2 and the
// dampening at 5, 3 and 4. Reset drops the edits with the old working copy.
void RaceCamera::TutorialRaceSettings(int id, bool switchModule) {
    if (!raceSettings) return;
    RaceCameraRaceSettings& s = *raceSettings;
    switch (id) {
        case 0:
            s.xAngle = 1;
            s.yAngle = 180;
            s.targetOffset = {0, 0.3f, 0};
            s.minDistance = 4;
            s.maxDistance = 5;
            break;
        case 22:
            s.yAngle = 0;
            s.xAngle = 0;
            s.targetOffset = {2, 0.7f, 0};
            s.minDistance = 4;
            s.maxDistance = 5;
            break;
        case 55:
            s.targetOffset = {0, 1.2f, 0};
            s.xAngle = 7;
            s.yAngle = 0;
            s.minDistance = 5.5f;
            s.maxDistance = 6.5f;
            s.rotationDampeningX = 5;
            s.rotationDampeningY = 3;
            s.rotationDampeningZ = 4;
            s.shakeRadius = 0.2f;
            break;
        // An unknown id returns before the switch below, so it does not change the module either.
        default: return;
    }
    // The module is started first and modified second, so Modify acts on a running module.
    if (switchModule) SetActiveModule<RaceCameraModuleDuringRace>();
    if (auto* during = GetModule<RaceCameraModuleDuringRace>()) during->Modify();
}

// SetActiveModule stops and starts the tutorial module even when it is already current, so each
// call begins it afresh before the new distance and offset are applied.
void RaceCamera::TutorialCamera(float distance, const engine::Vector3& offset) {
    if (auto* tutorial = SetActiveModule<RaceCameraModuleTutorial>()) tutorial->Modify(distance, offset);
}

float RaceCamera::FitFov(float f) const {
    if (!engine::Engine::Exists()) return f;
    const auto& device = engine::Engine::Current().device();
    // The cast avoids integer division: 1920 by 1080 gives about 1.78, where integers would give
    // 1. A height of 0 yields an aspect of 0 instead of a division by zero.
    const float aspect = device.screenHeight > 0 ? static_cast<float>(device.screenWidth) / device.screenHeight : 0;
    return Utils::MathUtils::AdjustCameraFovToScreenRatio(f, aspect);
}

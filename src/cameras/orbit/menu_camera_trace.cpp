/** @file menu_camera_trace.cpp The menu cameras' trace lines. */
#include "cameras/orbit/menu_camera_trace.h"

#include <nlohmann/json.hpp>

#include "cameras/follow/donuts_camera.h"
#include "cameras/follow/free_race_camera_advanced.h"
#include "cameras/menu_camera.h"
#include "cameras/orbit/car_level_up_camera.h"
#include "cameras/orbit/claim_camera.h"
#include "cameras/orbit/garage_edit_camera.h"
#include "cameras/orbit/garage_view_camera.h"
#include "cameras/orbit/series_mode_cameras.h"
#include "cameras/orbit/showcase_camera.h"
#include "cameras/orbit/wobble_mode_cameras.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/world_pose.h"

namespace {

// Writes a JSON line for each enabled menu camera it finds, every frame. Install puts the
// component on an object that outlives scene changes, and LateUpdate sends Frame's text to the
// stream. Frame goes through the camera classes in a fixed order; its helpers and its own loops
// differ in where they get the setting and the lens, but all of them end in Line, which reads the
// pose and builds the JSON.
std::optional<std::string> Named(const std::optional<GarageCameraConfigItem>& settings) {
    return settings ? std::optional<std::string>(settings->name) : std::nullopt;
}

// T must offer CurrentSettings and a rig. The lens comes from the rig's handle, and a camera with
// no setting yet is still listed, with a null setting.
template <typename T>
void Orbits(std::int64_t frame, const char* name, std::string& lines) {
    for (T* camera : engine::Engine::Current().FindObjectsOfType<T>())
        if (camera->enabled())
            lines += MenuCameraTrace::Line(frame, name, Named(camera->CurrentSettings()), camera->gameObject(),
                                           camera->rig.myCamera.Get()) + '\n';
}

// A mode camera's setting is its behaviour's, while the behaviour runs.
template <typename T>
void Modes(std::int64_t frame, const char* name, std::string& lines) {
    for (T* camera : engine::Engine::Current().FindObjectsOfType<T>()) {
        if (!camera->enabled()) continue;
        // Stays empty, and is written as null, unless a running behaviour fills it; a ClaimCamera
        // that was just enabled has its behaviour off and so logs null.
        std::optional<std::string> setting;
        // Decided at compile time, and the tested expression is never run. Camera types whose
        // animation has no CurrentSettings compile without the lookup.
        if constexpr (requires(T* c) { c->currentAnimation.Get()->CurrentSettings(); })
            if (auto* behaviour = camera->currentAnimation.Get(); behaviour && behaviour->enabled())
                setting = Named(behaviour->CurrentSettings());
        lines += MenuCameraTrace::Line(frame, name, setting, camera->gameObject(),
                                       camera->gameObject().template GetComponent<engine::Camera>()) + '\n';
    }
}

}  // namespace

// The stream is kept by pointer and not owned, so it must outlive the created object. Each call
// creates another object, and two of them write every line twice.
void MenuCameraTrace::Install(std::ostream& out) {
    auto& object = engine::Engine::Current().CreateObject("MenuCameraTrace");
    engine::Engine::Current().DontDestroyOnLoad(object);
    object.AddComponent<MenuCameraTrace>().out = &out;
}

// A missing setting or lens becomes null rather than a missing key, so all lines carry the same
// eight keys. The JSON library sorts them by name, so "camera" comes first whatever the order of
// assignment here.
std::string MenuCameraTrace::Line(std::int64_t frame, const std::string& camera,
                                  const std::optional<std::string>& setting, engine::GameObject& object,
                                  const engine::Camera* lens) {
    nlohmann::json line;
    line["frame"] = frame;
    line["camera"] = camera;
    line["setting"] = setting ? nlohmann::json(*setting) : nlohmann::json();
    const engine::Vector3 p = engine::WorldPose::Position(object);
    const engine::Quaternion r = engine::WorldPose::Rotation(object);
    line["position"] = {p.x, p.y, p.z};
    line["rotation"] = {r.x, r.y, r.z, r.w};
    line["fov"] = lens ? nlohmann::json(lens->fieldOfView) : nlohmann::json();
    line["near"] = lens ? nlohmann::json(lens->nearClipPlane) : nlohmann::json();
    line["far"] = lens ? nlohmann::json(lens->farClipPlane) : nlohmann::json();
    // Without an indent argument, dump puts the whole object on one line, which the callers rely
    // on when they add the line break.
    return line.dump();
}

// Returns empty text when no camera qualifies; otherwise each line, the last included, ends with a
// line break.
std::string MenuCameraTrace::Frame(std::int64_t frame) {
    std::string lines;
    Orbits<GarageViewCamera>(frame, "GarageViewCamera", lines);
    Orbits<GarageEditCamera>(frame, "GarageEditCamera", lines);
    Orbits<CarLevelUpCamera>(frame, "CarLevelUpCamera", lines);
    Orbits<ShowcaseCamera>(frame, "ShowcaseCamera", lines);
    Modes<ClaimCamera>(frame, "ClaimCamera", lines);
    Modes<CrowdRacesCamera>(frame, "CrowdRacesCamera", lines);
    Modes<TimeTrialsCamera>(frame, "TimeTrialsCamera", lines);
    Modes<DragRacersCamera>(frame, "DragRacersCamera", lines);
    Modes<DriftTrainsCamera>(frame, "DriftTrainsCamera", lines);
    Modes<DonutsAutoraceCamera>(frame, "DonutsAutoraceCamera", lines);
    Modes<TestdriveCamera>(frame, "TestdriveCamera", lines);
    Modes<ContractsCamera>(frame, "ContractsCamera", lines);
    // A camera playing a sequence logs a null setting in place of the name in currentSettings.
    // This loop and the two after it also require an active object.
    for (MenuCamera* camera : engine::Engine::Current().FindObjectsOfType<MenuCamera>())
        if (camera->enabled() && camera->gameObject().activeInHierarchy())
            lines += Line(frame, "MenuCamera", camera->isSequence ? std::nullopt : std::optional<std::string>(camera->currentSettings.name),
                          camera->gameObject(), camera->myCamera.Get()) + '\n';
    for (FreeRaceCameraAdvanced* camera : engine::Engine::Current().FindObjectsOfType<FreeRaceCameraAdvanced>())
        if (camera->enabled() && camera->gameObject().activeInHierarchy())
            lines += Line(frame, "FreeRaceCameraAdvanced", camera->CurrentSettings().name, camera->gameObject(),
                          camera->camera()) + '\n';
    for (DonutsCamera* camera : engine::Engine::Current().FindObjectsOfType<DonutsCamera>())
        if (camera->enabled() && camera->gameObject().activeInHierarchy())
            lines += Line(frame, "DonutsCamera", std::nullopt, camera->gameObject(), camera->camera()) + '\n';
    return lines;
}

void MenuCameraTrace::LateUpdate() {
    // The pointer is null until Install sets it, just after adding the component. Poses are those
    // of this moment, so a camera whose LateUpdate runs later in the frame is logged where it
    // stood before.
    if (out) *out << Frame(engine::Time::FrameCount());
}

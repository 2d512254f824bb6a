/** @file camera_path_player_test.cpp Reading camera sequences and playing them: durations, seeking, looping, the menu's variant and the claim's use. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cameras/paths/camera_path_data_asset.h"
#include "cameras/paths/camera_path_manager.h"
#include "cameras/paths/main_menu_camera_path_event.h"
#include "cameras/paths/main_menu_camera_path_manager.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/camera.h"
#include "engine/world_pose.h"

namespace {

using engine::Vector3;

/// A straight path from a to b.
PathData Line(const std::string& name, Vector3 a, Vector3 b) {
    // With the handles at the thirds the cubic reduces to a + (b - a) * t, so a position can be
    // expected by plain proportion: on the ten-unit "cam" path, t = 0.25 is x = 2.5.
    PathCurve curve;
    curve.startPoint = a;
    curve.handlePoint1 = a + (b - a) / 3;
    curve.handlePoint2 = a + (b - a) * (2.0f / 3);
    curve.endPoint = b;
    PathData path;
    path.name = name;
    path.curves = {curve};
    return path;
}

/// The camera runs its path once over `seconds`, looking at the target path's middle.
CameraPathSample Sample(float seconds, const std::string& camera = "cam") {
    CameraPathSample sample;
    // Paths are named by id and looked up in the asset, so both names must match a path there; a
    // name with no path leaves the camera unplaced.
    sample.cameraPathId = camera;
    sample.targetPathId = "look";
    // The arguments run time, value, time, value: path time climbs from 0 to 1 over the sample, so
    // after half of `seconds` the camera is halfway along its path.
    sample.cameraTimeCurve = engine::KeyframeCurve::Linear(0, 0, seconds, 1);
    // Held at 0.5 throughout, which on the "look" path from z = 10 to z = 12 is the fixed point
    // (0, 0, 11).
    sample.targetTimeCurve = engine::KeyframeCurve::Linear(0, 0.5f, seconds, 0.5f);
    // Start and end differ so that a test can tell from the field of view alone that the last pose
    // was reached.
    sample.fovCurve = engine::KeyframeCurve::Linear(0, 30, seconds, 50);
    sample.zAngleCurve = engine::KeyframeCurve::Linear(0, 0, seconds, 0);
    return sample;
}

// Each number becomes one sample, and all samples fly the same two paths. Asset({2, 3, 1}) is thus
// three flights along x from 0 to 10, lasting 2, 3 and 1 seconds.
std::shared_ptr<CameraPathDataAsset> Asset(std::initializer_list<float> seconds) {
    auto asset = std::make_shared<CameraPathDataAsset>();
    asset->paths = {Line("cam", {0, 0, 0}, {10, 0, 0}), Line("look", {0, 0, 10}, {0, 0, 12})};
    for (float s : seconds) asset->samples.push_back(Sample(s));
    return asset;
}

class Player : public testing_support::EngineTest {
protected:
    // An eighth of a second is exact in binary, so eight frames add up to one second with no
    // rounding.
    static constexpr float kFrame = 0.125f;
    // The data is set before Init runs and the camera handle after it. The camera sits on an
    // object of its own, so its pose can be told apart from that of the player's object.
    template <typename T = CameraPathManager>
    T& Make(std::shared_ptr<CameraPathDataAsset> data) {
        auto& object = engine().CreateObject("Path");
        auto& player = object.AddComponent<T>();
        player.data = std::move(data);
        player.Init();
        auto& lens = engine().CreateObject("Lens").AddComponent<engine::Camera>();
        camera = &lens.gameObject();
        player.currentCamera = lens.GetHandle<engine::Camera>();
        return player;
    }
    Vector3 CameraAt() { return engine::WorldPose::Position(*camera); }
    float Fov() { return camera->GetComponent<engine::Camera>()->fieldOfView; }
    // Points at the camera of the latest Make. A test that makes a second player reads the second
    // camera from then on, through both CameraAt and Fov.
    engine::GameObject* camera = nullptr;
};

TEST_F(Player, DurationsAddUpAndSeekingPausesInsideTheRightSample) {
    auto& player = Make(Asset({2, 3, 1}));
    EXPECT_FLOAT_EQ(player.Duration(), 6);
    // The first sample takes 2 of the 2.5 seconds, which leaves 0.5 inside the second. That one
    // lasts 3 seconds, so the camera stands at 10 * 0.5 / 3, about x = 1.67.
    player.SetTimeAndPause(2.5f);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.CurrentSample(), &player.data->samples[1]);
    EXPECT_FLOAT_EQ(player.CurrentTime(), 0.5f);
    EXPECT_NEAR(CameraAt().x, 10 * 0.5f / 3, 1e-3f);
    // Four frames are half a second; a running player would have reached x = 3.33 by now.
    Frames(4, kFrame);
    EXPECT_NEAR(CameraAt().x, 10 * 0.5f / 3, 1e-3f) << "paused, it stays";
}

TEST_F(Player, WithoutALoopItStopsInTheLastPoseAndWithOneItStartsAgain) {
    auto& once = Make(Asset({1}));
    once.PlayPath();
    // Twenty frames are 2.5 seconds, well past the one-second sample.
    Frames(20, kFrame);
    EXPECT_FALSE(once.IsPlaying());
    // Stopping clears the current sample but leaves the camera alone: it keeps the end of the path
    // and the field of view of the last key.
    EXPECT_EQ(once.CurrentSample(), nullptr);
    EXPECT_NEAR(CameraAt().x, 10, 1e-3f);
    EXPECT_NEAR(Fov(), 50, 1e-3f);

    auto& looped = Make(Asset({1, 1}));
    looped.isLoop = true;
    looped.PlayPath();
    Frames(18, kFrame);  // past both samples' ends (the time beyond each end is dropped)
    EXPECT_TRUE(looped.IsPlaying());
    // The first pass through this sample takes only one second, so being in it after 2.25 seconds
    // is possible only by having wrapped.
    EXPECT_EQ(looped.CurrentSample(), &looped.data->samples[0]);
    EXPECT_LE(looped.CurrentTime(), kFrame);
}

TEST_F(Player, ResumeStartsAStoppedPlayerAtTheFirstSampleAndAPausedOneWhereItWas) {
    auto& player = Make(Asset({2, 2}));
    player.ResumePath();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.CurrentSample(), &player.data->samples[0]);
    // No frame has run since the resume, so the time is exactly zero and not merely small.
    EXPECT_EQ(player.CurrentTime(), 0);
    Frames(4, kFrame);
    player.PausePath();
    // Read after the pause; the four frames that follow must add nothing to it, and neither may
    // the resume itself, hence the exact comparison at the end.
    const float kept = player.CurrentTime();
    Frames(4, kFrame);
    player.ResumePath();
    EXPECT_EQ(player.CurrentTime(), kept);
}

TEST_F(Player, SeekingWithNothingToPlaceMovesNothing) {
    // This asset has neither samples nor paths. A seek still leaves the player paused, with the
    // camera where it was put.
    auto& player = Make(std::make_shared<CameraPathDataAsset>());
    engine::WorldPose::SetPosition(*camera, {1, 2, 3});
    player.SetTimeAndPause(1);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(CameraAt(), (Vector3{1, 2, 3}));
    auto asset = Asset({1});
    asset->samples[0].cameraPathId = "nowhere";
    auto& missing = Make(asset);
    // Make has switched `camera` to the second player's lens, which therefore needs its own known
    // pose.
    engine::WorldPose::SetPosition(*camera, {1, 2, 3});
    missing.PlayPath();
    Frames(3, kFrame);
    EXPECT_EQ(missing.CurrentCameraPathData(), nullptr);
    EXPECT_EQ(CameraAt(), (Vector3{1, 2, 3})) << "a sample without its path places nothing";
}

TEST_F(Player, TheMenuPlayerRidesWithTheCarAndObeysTheMenuCamera) {
    auto& place = engine().CreateObject("MapMenuCarPlace").AddComponent<MapMenuCarPlaceController>();
    DataModel::CarData car;
    car.Model = "hatch_gt";
    place.SpawnCar(car);
    auto& player = Make<MainMenuCameraPathManager>(Asset({4}));
    // The car's object is asked for only after a frame has run.
    Frames(1, kFrame);
    ASSERT_TRUE(place.CurrentCar() && place.CurrentCar()->gameObject());
    engine::GameObject& carObject = *place.CurrentCar()->gameObject();
    // Moves the car off its spawn point, so that following shows as a change of place.
    engine::WorldPose::SetPosition(carObject, {5, 0, 7});
    Frames(1, kFrame);
    EXPECT_EQ(engine::WorldPose::Position(player.gameObject()), (Vector3{5, 0, 7})) << "it follows while stopped";

    // The player is driven through the event bus here, without a direct call, which proves that it
    // listens.
    MainMenuCameraPathEvent resume(CameraPathPhase::Resume);
    EventManager::DispatchEvent(resume);
    EXPECT_TRUE(player.IsPlaying());
    Frames(2, kFrame);
    // The flight's own z is 0 all along, so the world z is just the car's 7; x is left out because
    // it changes as the camera flies.
    EXPECT_NEAR(CameraAt().z, 7, 1e-3f) << "the flight is relative to the car";
    MainMenuCameraPathEvent pause(CameraPathPhase::Pause);
    EventManager::DispatchEvent(pause);
    EXPECT_TRUE(player.IsPaused());
    const Vector3 held = CameraAt();
    // The car jumps 45 units. The player's object must go with it, while the camera keeps its
    // world pose and is not dragged along.
    engine::WorldPose::SetPosition(carObject, {50, 0, 7});
    Frames(2, kFrame);
    EXPECT_EQ(engine::WorldPose::Position(player.gameObject()), (Vector3{50, 0, 7}));
    EXPECT_EQ(CameraAt(), held) << "paused, the camera itself stays";
    EXPECT_EQ(MainMenuCameraPathManager::Instance(), &player);
}

TEST(CameraPathReading, UnfitPathsAndSamplesAreLeftOutWithAnErrorNamingThem) {
    // Three paths are unfit: one has no curves, one has all its points in one place, one has a
    // coordinate beyond the range of a float. Two samples are: one names an unlisted target, one
    // lacks its camera time curve.
    auto result = CameraPathDataAsset::Read(R"({
        "paths": [
            {"name": "ok", "curves": [{"startPoint": {"x": 0, "y": 0, "z": 0}, "handlePoint1": {"x": 1, "y": 0, "z": 0},
                                        "handlePoint2": {"x": 2, "y": 0, "z": 0}, "endPoint": {"x": 3, "y": 0, "z": 0}}]},
            {"name": "none", "curves": []},
            {"name": "still", "curves": [{"startPoint": {"x": 1, "y": 1, "z": 1}, "handlePoint1": {"x": 1, "y": 1, "z": 1},
                                           "handlePoint2": {"x": 1, "y": 1, "z": 1}, "endPoint": {"x": 1, "y": 1, "z": 1}}]},
            {"name": "huge", "curves": [{"startPoint": {"x": 1e300, "y": 0, "z": 0}, "handlePoint1": {"x": 1, "y": 0, "z": 0},
                                          "handlePoint2": {"x": 2, "y": 0, "z": 0}, "endPoint": {"x": 3, "y": 0, "z": 0}}]}
        ],
        "samples": [
            {"cameraPathId": "ok", "targetPathId": "ok", "cameraTimeCurve": {"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]}},
            {"cameraPathId": "ok", "targetPathId": "gone", "cameraTimeCurve": {"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]}},
            {"cameraPathId": "ok", "targetPathId": "ok"}
        ]})",
                                                  "CameraPaths/Test");
    ASSERT_EQ(result.asset.paths.size(), 1u);
    EXPECT_EQ(result.asset.paths[0].name, "ok");
    ASSERT_EQ(result.asset.samples.size(), 1u);
    EXPECT_FLOAT_EQ(result.asset.samples[0].Duration(), 2);
    // One error for each entry left out, the paths' before the samples'. The index in an error
    // counts in the text as read, not in the lists that are kept.
    ASSERT_EQ(result.errors.size(), 5u);
    for (const auto& error : result.errors) EXPECT_NE(error.find("CameraPaths/Test"), std::string::npos) << error;
    EXPECT_NE(result.errors[0].find("paths[1]"), std::string::npos) << result.errors[0];
    EXPECT_NE(result.errors[1].find("paths[2]"), std::string::npos) << result.errors[1];
    EXPECT_NE(result.errors[2].find("paths[3]"), std::string::npos) << result.errors[2];
    EXPECT_NE(result.errors[3].find("samples[1]"), std::string::npos) << result.errors[3];
    EXPECT_NE(result.errors[4].find("samples[2]"), std::string::npos) << result.errors[4];
    // Text that is not JSON at all is reported through the same error list, not thrown.
    EXPECT_FALSE(CameraPathDataAsset::Read("{not json", "CameraPaths/Bad").errors.empty());
}

TEST(CameraPathReading, TheBuiltInSequencesReadWhole) {
    testing_support::TempFolder data;
    engine::Engine e(engine::Paths{data.path(), testing_support::AssetsFolder()});
    for (const char* path : {"CameraPaths/MainMenu", "CameraPaths/Claim"}) {
        auto text = e.resources().Load<engine::TextAsset>(path);
        ASSERT_TRUE(text) << path;
        const auto result = CameraPathDataAsset::Read(text->text, path);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        ASSERT_EQ(result.asset.samples.size(), 1u) << path;
    }
    auto menu = CameraPathDataAsset::Read(e.resources().Load<engine::TextAsset>("CameraPaths/MainMenu")->text, "m").asset;
    EXPECT_FLOAT_EQ(menu.samples[0].Duration(), 12);
    EXPECT_TRUE(menu.Find("orbit")->isClosed);
    const Vector3 p = menu.Find("orbit")->GetPointAtTime(0.3f);
    // In the ground plane the orbit keeps 8 units from the axis. Bezier curves only approximate a
    // circle, hence the wider tolerance.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 8, 0.05f);
    EXPECT_FLOAT_EQ(p.y, 2);
    auto claim = CameraPathDataAsset::Read(e.resources().Load<engine::TextAsset>("CameraPaths/Claim")->text, "c").asset;
    EXPECT_FLOAT_EQ(claim.samples[0].Duration(), 2);
    EXPECT_NEAR(claim.Find("fly_in")->GetPointAtTime(0).z, 15, 1e-3f);
}

}  // namespace

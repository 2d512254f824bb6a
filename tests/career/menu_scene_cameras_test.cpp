/** @file menu_scene_cameras_test.cpp The menu scene's cameras, each shown with its item group. */
#include <gtest/gtest.h>

#include <string>

#include "cameras/orbit/claim_camera.h"
#include "cameras/orbit/garage_edit_camera.h"
#include "cameras/orbit/garage_view_camera.h"
#include "cameras/orbit/menu_camera_trace.h"
#include "cameras/orbit/series_mode_cameras.h"
#include "cameras/orbit/showcase_camera.h"
#include "car/look/places/car_place_controller.h"
#include "car/look/places/menu_scene.h"
#include "career/career_templates.h"
#include "common/engine_fixture.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "tutorial/map_scene_manager.h"

namespace {

using Kind = MapSceneManagerItemType;

// Loads the real menu scene for each test, so the cameras and their groups are those that the
// templates register.
class MenuSceneCameras : public testing_support::EngineTest {
protected:
    MenuSceneCameras() {
        MenuScene::Register(engine());
        CareerTemplates::RegisterMenuScene(engine());
        // Must come after both registrations, since loading uses them. The frame that follows lets
        // the new objects wake before a test asks for their instances.
        engine().LoadScene(MenuScene::kName);
        Frames(1);
    }
    // True when a camera of this type is found and is active together with all its parents. A
    // camera under a hidden group therefore counts as not shown.
    template <typename T>
    bool Shown() {
        T* camera = engine().FindObjectOfType<T>();
        return camera && camera->gameObject().activeInHierarchy();
    }
};

TEST_F(MenuSceneCameras, EachGroupShowsItsOwnCamera) {
    MapSceneManager::Instance()->PrepareScene(Kind::GARAGE_EDIT);
    EXPECT_TRUE(Shown<GarageEditCamera>());
    // Each switch is checked from both sides: the new camera is on, and another group's camera is
    // off.
    EXPECT_FALSE(Shown<GarageViewCamera>());
    EXPECT_EQ(GarageEditCamera::Instance()->CurrentSettings()->name, "default_edit");
    MapSceneManager::Instance()->PrepareScene(Kind::CLAIM);
    EXPECT_TRUE(Shown<ClaimCamera>());
    EXPECT_FALSE(Shown<GarageEditCamera>());
    MapSceneManager::Instance()->PrepareScene(Kind::DRIFT_TRAINS);
    EXPECT_TRUE(Shown<DriftTrainsCamera>());
    EXPECT_FALSE(Shown<ClaimCamera>());
    // Only the shown cameras are traced.
    const std::string lines = MenuCameraTrace::Frame(7);
    // Finds the shown camera by its full JSON entry. The hidden one is searched by bare name, so
    // it may not appear anywhere in the text.
    EXPECT_NE(lines.find("\"camera\":\"DriftTrainsCamera\""), std::string::npos) << lines;
    EXPECT_EQ(lines.find("GarageEditCamera"), std::string::npos) << lines;
}

TEST_F(MenuSceneCameras, TheGarageCameraStandsAtItsDefaultViewAroundTheGaragePlaceAndDrifts) {
    // Moves the car's place off the origin before the garage is shown. A camera target of 2, 0, 3
    // can then come just from this place and not from a default.
    CarPlaceController::Instance()->gameObject().transform().localPosition = {2, 0, 3};
    // Goes through the map first, so that showing the garage group is a real change from another
    // group.
    MapSceneManager::Instance()->PrepareScene(Kind::MAP);
    MapSceneManager::Instance()->PrepareScene(Kind::GARAGE_VIEW);
    GarageViewCamera* camera = GarageViewCamera::Instance();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->CurrentSettings()->name, "default_view");
    EXPECT_EQ(camera->rig.target, (engine::Vector3{2, 0, 3}));
    // The starting angle, read before any frame has passed since the switch.
    const float start = camera->rig.angleYDesired;
    float farthest = 0;
    // Keeps the largest deviation over 240 frames and not the final one, because a drift that
    // swings back could end where it began. It must exceed 0, so the camera moves, and stay within
    // 2 of the start.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        farthest = std::max(farthest, std::abs(camera->rig.angleYDesired - start));
    }
    EXPECT_GT(farthest, 0.0f);
    EXPECT_LE(farthest, 2.0f);
}

}  // namespace

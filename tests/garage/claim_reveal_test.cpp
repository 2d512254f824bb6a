/** @file claim_reveal_test.cpp The claim's reveal: its camera path is seeked, played for its length, then the orbit takes over. */
#include <gtest/gtest.h>

#include <memory>

#include "cameras/orbit/claim_camera.h"
#include "cameras/paths/camera_path_manager.h"
#include "cameras/paths/camera_paths_scene.h"
#include "car/look/places/claim_place_controller.h"
#include "career/career_templates.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "engine/world_pose.h"
#include "garage/car_claim_controller.h"
#include "garage/car_claim_template.h"
#include "profile/user_data.h"
#include "services/rate_us_templates.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

// Loads settings and configuration through GlobalData instead of writing rows by hand, so the
// claimed model hatch_gt has to exist there. The profile starts new and is dropped afterwards,
// because it is global.
class ClaimReveal : public testing_support::GlobalsTest {
protected:
    ClaimReveal() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
    }
    ~ClaimReveal() override { GlobalData::UserProfile.reset(); }
};

TEST_F(ClaimReveal, TheClaimCameraFliesInForThePathsDurationThenOrbits) {
    // The claim is made on the profile first; the screen is then opened with the same
    // "hatch_gt:free" string.
    ASSERT_TRUE(CarClaimController::Claim(*GlobalData::UserProfile, "hatch_gt:free"));
    CareerTemplates::RegisterMenuScene(engine());
    CarClaimTemplate::Register();
    RateUsTemplates::Register();
    // A bare screen under the tutorial's name, with just a rect and a controller, so that the name
    // resolves without building the real one.
    engine::ui::RegisterTemplate("Ui/Screens/" + ToString(ScreenType::TutorialFirstClaimCar), [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<ScreenController>();
    });
    auto* ui = &engine().CreateObject("UiController").AddComponent<UiController>();
    Frames(1);
    auto* claim = ui->ShowScreen<CarClaimController>(ScreenType::CarClaim, std::string("hatch_gt:free"), false);
    ASSERT_TRUE(claim);
    // The screen becomes ready over several frames. The limit of 120 makes a stuck screen fail at
    // the assertion below instead of looping for ever.
    for (int i = 0; i < 120 && !claim->isReady; ++i) Frames(1);
    ASSERT_TRUE(claim->isReady);
    ASSERT_TRUE(ClaimPlaceController::IsInstantiated() && ClaimCamera::IsInstantiated());
    engine::GameObject* player = engine().Find(CameraPathsScene::kClaimPath);
    ASSERT_TRUE(player);
    auto* path = player->GetComponent<CameraPathManager>();
    ASSERT_TRUE(path);
    EXPECT_EQ(engine::WorldPose::Position(*player), engine::WorldPose::Position(ClaimPlaceController::Instance()->gameObject()))
        << "the flight is in the claim place's frame";
    EXPECT_FLOAT_EQ(path->Duration(), 2);
    EXPECT_TRUE(path->IsPaused()) << "seeked to the start when the stage shows";
    // Both positions are copied now, since the camera will have moved by the time the final
    // distance is measured.
    const engine::Vector3 place = engine::WorldPose::Position(ClaimPlaceController::Instance()->gameObject());
    const engine::Vector3 start = engine::WorldPose::Position(ClaimCamera::Instance()->gameObject());
    EXPECT_NEAR(engine::Vector3::Distance(start, place), 15.3f, 0.2f) << "the flight starts 15 out";

    // A value of -1 means not yet seen. Each time is taken once, in the first frame that shows the
    // change, and the loop ends when the orbit is enabled.
    float playedAt = -1, orbitAt = -1;
    for (int i = 0; i < 200 && orbitAt < 0; ++i) {
        Frames(1);
        if (playedAt < 0 && path->IsPlaying()) playedAt = engine::Time::TimeSinceStart();
        if (orbitAt < 0 && ClaimCamera::Instance()->currentAnimation->enabled()) orbitAt = engine::Time::TimeSinceStart();
    }
    ASSERT_GE(playedAt, 0);
    ASSERT_GE(orbitAt, 0);
    // The times are sampled once a frame, so the 2 s of the path can be matched only to within the
    // tolerance.
    EXPECT_NEAR(orbitAt - playedAt, 2, 0.1f) << "the orbit waits for the path";
    EXPECT_LT(engine::Vector3::Distance(engine::WorldPose::Position(ClaimCamera::Instance()->gameObject()), place), 8)
        << "flown in";
}

}  // namespace

/** @file camera_black_out_test.cpp The UI camera's fades on its colour overlay. */
#include <gtest/gtest.h>

#include "race/race_fixture.h"
#include "race/screens/cutscenes/camera_black_out.h"

namespace {

class BlackOutTest : public race_test::RaceTest {
protected:
    BlackOutTest() { blackOut = &CameraBlackOut::CreateUiCamera(); }
    CameraBlackOut* blackOut = nullptr;
};

TEST_F(BlackOutTest, AFadeRunsForItsTimeOnAnOverlayThatGoesAtItsEnd) {
    ASSERT_EQ(ICameraBlackOut::Current(), blackOut);
    blackOut->BlackOut(false);
    engine::ColorOverlay* overlay = blackOut->Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->blendMode, engine::OverlayBlendMode::AlphaBlend);
    EXPECT_EQ(overlay->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(overlay->intensity, 0);
    // Six frames of 0.05 s are 0.3 s of a half-second fade, so the intensity is near 0.3 / 0.5 =
    // 0.6.
    Frames(6, 0.05f);
    EXPECT_NEAR(blackOut->Overlay()->intensity, 0.6f, 0.06f);
    // The total is now 0.6 s, past the fade's end. The overlay is asked for again here, since the
    // earlier pointer may no longer be valid.
    Frames(6, 0.05f);
    EXPECT_EQ(blackOut->Overlay(), nullptr);
    EXPECT_FLOAT_EQ(blackOut->lastIntensity, 1);
}

TEST_F(BlackOutTest, ANewFadeDuringOneRestartsOnTheSameOverlay) {
    for (bool reversed : {false, true}) {
        blackOut->BlackOut(false);
        Frames(4, 0.05f);
        engine::ColorOverlay* overlay = blackOut->Overlay();
        ASSERT_NE(overlay, nullptr);
        blackOut->BlackOut(reversed);
        EXPECT_EQ(blackOut->Overlay(), overlay) << reversed;
        EXPECT_FLOAT_EQ(overlay->intensity, reversed ? 1 : 0) << reversed;
        // The first fade had reached about 0.4. After the restart 0.1 s moves the intensity by
        // 0.2, up from 0 or down from 1.
        Frames(2, 0.05f);
        EXPECT_NEAR(overlay->intensity, reversed ? 0.8f : 0.2f, 0.06f) << "one fade runs, not two";
        // Another 0.6 s lets the fade finish, so the second pass starts without an overlay.
        Frames(12, 0.05f);
    }
}

TEST_F(BlackOutTest, TheInstantRemovalStopsTheFadeWithOrWithoutAnOverlay) {
    blackOut->BlackOut(false);
    Frames(3, 0.05f);
    blackOut->RemoveBlackOutInstant();
    EXPECT_EQ(blackOut->Overlay(), nullptr);
    // The overlay stood near 0.3 after 0.15 s, and that value is not copied into lastIntensity.
    EXPECT_FLOAT_EQ(blackOut->lastIntensity, 0) << "the removal keeps the last stored intensity";
    blackOut->RemoveBlackOutInstant();
    // One second is twice the fade's length, enough for a surviving fade to show itself.
    Frames(20, 0.05f);
    EXPECT_EQ(blackOut->Overlay(), nullptr) << "no fade goes on";
    EXPECT_FLOAT_EQ(blackOut->lastIntensity, 0);
}

}  // namespace

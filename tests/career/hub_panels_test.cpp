/** @file hub_panels_test.cpp The hub's sliding middle panel and the generic race loading panel. */
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "career/map_middle_panel_animation.h"
#include "career/splash_screen_race_controller.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

// Drives two panels without the full hub: the sliding middle panel, built from bare objects, and
// the race loading panel, filled from race data. The sliding panel's coroutines are started by
// hand and then advanced frame by frame.
class HubPanels : public career_test::CareerTest {
protected:
    // The type and the three parts are set before the build ends. The bottom part is expected to
    // be hidden as soon as this returns, so the panel's own set-up has to find them in place.
    MapMiddlePanelAnimation& Panel(MapMiddlePanelAnimation::TypeAnimation type) {
        engine().BeginBuild();
        auto& root = engine().CreateObject("Panel");
        root.AddComponent<engine::ui::RectTransform>();
        auto& upper = engine().CreateObject("Upper", &root);
        auto& middle = engine().CreateObject("Middle", &root);
        middle.AddComponent<engine::ui::RectTransform>();
        auto& bottom = engine().CreateObject("Bottom", &root);
        auto& panel = root.AddComponent<MapMiddlePanelAnimation>();
        panel.animationType = type;
        panel.upperPanel = upper.GetHandle();
        panel.middlePanel = middle.GetHandle();
        panel.bottomPanel = bottom.GetHandle();
        engine().EndBuild();
        return panel;
    }
};

TEST_F(HubPanels, TheMiddlePartSlidesInFromHalfAScreenAndEndsInPlace) {
    for (auto type : {MapMiddlePanelAnimation::TypeAnimation::TopDown, MapMiddlePanelAnimation::TypeAnimation::DownUp}) {
        auto& panel = Panel(type);
        auto* middle = panel.middlePanel.Get()->GetComponent<engine::ui::RectTransform>();
        EXPECT_FALSE(panel.bottomPanel.Get()->activeSelf()) << "hidden until it appears";
        panel.StartRoutine(panel.Appear());
        const float sign = type == MapMiddlePanelAnimation::TypeAnimation::TopDown ? 1.0f : -1.0f;
        // No frame has passed yet: starting the routine already runs its first step. TopDown
        // begins half the panel height above its place, DownUp the same distance below.
        EXPECT_FLOAT_EQ(middle->anchoredPosition().y, sign * panel.panelHeight * 0.5f);
        EXPECT_TRUE(panel.bottomPanel.Get()->activeSelf());
        Frames(15);  // half a second
        EXPECT_FLOAT_EQ(middle->anchoredPosition().y, 0.0f);
        // The builder gives the upper part no CanvasGroup, so the animation has to supply it.
        EXPECT_FLOAT_EQ(panel.upperPanel.Get()->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
    }
}

TEST_F(HubPanels, HidingFadesThePanelOutAndRemovesIt) {
    auto& panel = Panel(MapMiddlePanelAnimation::TypeAnimation::DownUp);
    // Taken before hiding, because the reference dangles once the object is destroyed, while the
    // handle then tests as false.
    auto handle = panel.gameObject().GetHandle();
    panel.StartRoutine(panel.Hide());
    Frames(15);
    EXPECT_FALSE(handle) << "the panel object is gone";
}

TEST_F(HubPanels, TheGenericPanelListsParticipantsByCogAndNamesTestDrives) {
    auto& object = engine().CreateObject("Generic");
    auto& panel = object.AddComponent<SplashScreenRaceController>();
    RaceData race;
    race.Origin = RaceOrigin::TestDrive;
    race.PlayerMember = std::make_shared<RaceMember>(user->Cars.front(), RaceMemberType::Player);
    panel.Initialize(race);
    EXPECT_EQ(panel.context->Background.Get(), "Sprites/MapRaceBG/testdrive");
    // The player is the race's only member, hence one row.
    ASSERT_EQ(panel.context->Items.size(), 1u);
    EXPECT_EQ(panel.context->Items.front()->Text.Get(), "NewPlayer");
    // Finding "tip_" at position 0 makes this a prefix check, whichever tip was picked.
    EXPECT_EQ(panel.context->Tip.Get().rfind("tip_", 0), 0u) << "a key of the built-in texts";
}

}  // namespace

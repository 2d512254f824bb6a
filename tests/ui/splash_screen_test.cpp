/** @file splash_screen_test.cpp Loading overlays: replacing, hiding, fades and the loading bar. */
#include <gtest/gtest.h>

#include "app/application_shell.h"
#include "core/event_manager.h"
#include "engine/time.h"
#include "ui/loading_progress_bar_controller.h"
#include "ui/loading_progress_event.h"
#include "ui/splash_screen_controller.h"
#include "ui/splash_screen_data_controllers.h"
#include "ui_fixture.h"

namespace {

using namespace ui_testing;
using S = SplashScreenType;

// Takes loading overlays through shows, hides and fades and checks which overlay objects are alive
// at each point. ShowByType(), Hide() and Fade() are routines driven by runner: their first part
// runs inside Run(), and Frames() carries them on from there. Current() gives a handle that turns
// false once its overlay is destroyed, and the checks on replaced and hidden overlays rest on
// that. The loading bar tests use the same fixture with the game-load overlay shown and feed its
// bar through percentage events.
class SplashTest : public UiTest {
protected:
    SplashTest() { splash = SplashScreenController::Instance(); }
    // The callback is static and outlives the test, while the one set below refers to that test's
    // local variables. Left in place, it could be called after they are gone.
    ~SplashTest() override { SplashScreenController::ScheduledSave = nullptr; }

    engine::Handle<SplashScreenAnimator> Current() const { return splash->current; }
    void Run(engine::Routine routine) { runner->StartRoutine(std::move(routine)); }

    SplashScreenController* splash = nullptr;
};

TEST_F(SplashTest, ForcedShowFadesInAboveTheOldOverlayWhichGoesAfterwards) {
    splash->ShowByTypeImmidiate(S::DEFAULT);
    auto oldOverlay = Current();
    Run(splash->ShowByType(S::BLACK, false));
    Frames(1);
    EXPECT_EQ(Current(), oldOverlay) << "unforced: dropped";

    int shows = 0;
    splash->onShow.AddListener([&] { ++shows; });
    Run(splash->ShowByType(S::BLACK, true));
    // No frame has run since the start, so the new overlay is current as soon as the routine
    // begins.
    auto newOverlay = Current();
    EXPECT_NE(newOverlay, oldOverlay);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(splash->currentType, S::BLACK);
    const auto children = splash->gameObject().children();
    EXPECT_EQ(children.back(), &newOverlay->gameObject()) << "above the old one";
    Frames(2);
    EXPECT_TRUE(oldOverlay) << "kept while the new one fades in";
    Frames(10);
    EXPECT_FALSE(oldOverlay);
    EXPECT_TRUE(newOverlay);
}

TEST_F(SplashTest, DeferredSaveRunsOnAnimatedShowsOnlyBeforeTheOldOverlayGoes) {
    auto& managerObject = engine().CreateObject("ApplicationManager");
    auto& manager = managerObject.AddComponent<ApplicationShell>();
    manager.SetEnabled(false);  // its start-up routine is not under test
    manager.isSaveProfile = true;
    int saves = 0;
    bool oldAliveAtSave = false;
    engine::Handle<SplashScreenAnimator> old;
    // The co_return makes this lambda a coroutine although it never waits. Its captures live in
    // the stored function object, so that object must stay in ScheduledSave while the routine
    // runs.
    SplashScreenController::ScheduledSave = [&]() -> engine::Routine {
        ++saves;
        // Read inside the save, the only moment that can show whether the old overlay was still
        // there.
        oldAliveAtSave = static_cast<bool>(old);
        co_return;
    };

    splash->ShowByTypeImmidiate(S::DEFAULT);
    EXPECT_EQ(saves, 0) << "immediate shows never save";
    old = Current();
    Run(splash->ShowByType(S::GAME_LOAD, true));
    Frames(15);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(oldAliveAtSave);
    EXPECT_FALSE(old);

    Run(splash->ShowByType(S::GAME_LOAD, true));
    Frames(15);
    EXPECT_EQ(saves, 1) << "the same type showing: nothing at all";
}

TEST_F(SplashTest, HideWithoutOverlayEndsAtOnceWithoutTellingAnyone) {
    int hides = 0;
    splash->onHide.AddListener([&] { ++hides; });
    bool ended = false;
    // The pointer and the flag are passed as parameters, not captured: the lambda is a temporary
    // that is gone after this statement, and a coroutine that went on to use its captures would
    // read freed memory.
    Run([](SplashScreenController* s, bool& ended) -> engine::Routine {
        co_yield s->Hide();
        ended = true;
    }(splash, ended));
    // Checked before any frame, so a hide with nothing to hide finishes in the step that starts
    // it.
    EXPECT_TRUE(ended);
    EXPECT_EQ(hides, 0);
    splash->HideImmidiately();
    EXPECT_EQ(hides, 0);

    splash->ShowGameLoad();
    EXPECT_TRUE(splash->IsActive());
    EXPECT_EQ(splash->currentType, S::GAME_LOAD);
    splash->HideImmidiately();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(splash->IsActive());
}

TEST_F(SplashTest, HideRemovesOnlyTheOverlayItAnimated) {
    splash->ShowByTypeImmidiate(S::DEFAULT);
    auto hidden = Current();
    Run(splash->Hide());
    // Two frames leave the hide part way through. The forced show then changes the current
    // overlay, so the hide must remember the one it began with and not remove whatever is current
    // at its end.
    Frames(2);
    Run(splash->ShowByType(S::BLACK, true));  // during the hide
    auto replacement = Current();
    Frames(30);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(replacement) << "a later forced show's overlay stays";
    EXPECT_EQ(Current(), replacement);
    EXPECT_TRUE(splash->IsActive());

    Run(splash->Hide());
    splash->HideImmidiately();  // the same overlay, gone twice over: one destroy only
    Frames(30);
    EXPECT_FALSE(splash->IsActive());
}

TEST_F(SplashTest, FadesEndExactlyAtFullOrNoOpacityOnRealTime) {
    auto& group = engine().CreateObject("g").AddComponent<engine::ui::CanvasGroup>();
    group.alpha = 0.5f;
    const auto handle = group.GetHandle<engine::ui::CanvasGroup>();
    // Scaled time stands still at 0, so a fade that moves at all must be counting real time.
    engine::Time::SetTimeScale(0);
    Run(SplashScreenAnimator::Fade(handle, SplashScreenAnimator::ANIMATION_TIME, true));
    EXPECT_EQ(group.alpha, 0);
    // The fade in starts from 0 whatever alpha was before, and 0.1 s of 0.25 s gives 0.4. Two more
    // steps make 0.3 s, which would be 1.2 if it were not held at 1.
    Frames(1, 0.1f);
    EXPECT_NEAR(group.alpha, 0.4f, 1e-5);
    Frames(2, 0.1f);  // overshoots 0.25 s
    EXPECT_EQ(group.alpha, 1);
    Run(SplashScreenAnimator::Fade(handle, SplashScreen2Animator::kFadeTime, false));
    Frames(3, 0.05f);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(SplashTest, RaceOverlaysAreSetUpWithTheShowsData) {
    // The explicit std::string matters: a bare literal would be stored as a const char*, and the
    // cast below would throw.
    splash->ShowByTypeImmidiate(S::TOUR, true, std::string("mission 3"));
    auto* setUp = Current()->gameObject().GetComponent<SplashScreenDataController>();
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(setUp->data), "mission 3");
}

class LoadingBarTest : public SplashTest {
protected:
    LoadingBarTest() {
        splash->ShowGameLoad();
        bar = Current()->gameObject().GetComponent<LoadingProgressBarController>();
    }
    void Progress(int percent) {
        LoadingProgressEvent e(percent);
        EventManager::DispatchEvent(e);
    }
    LoadingProgressBarController* bar = nullptr;
};

TEST_F(LoadingBarTest, FollowsThePercentagesAtItsOwnSpeed) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->progress, 0);
    Progress(5);
    Frames(1, 0.1f);
    // One step of 0.1 s adds about 0.019, still short of the 0.05 asked for. The next ten could
    // add 0.19, so the bar has to stop at its target.
    EXPECT_NEAR(bar->progress, 0.7f / 36, 1e-5) << "7/36 of the bar per second";
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(bar->progress, 0.05f);
    Progress(15);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(bar->progress, 0.15f);
    Progress(30);
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(bar->progress, 0.30f);
    // A lower percentage is taken over inside the event itself, with no frame in between; only a
    // rise is animated.
    Progress(15);
    EXPECT_FLOAT_EQ(bar->progress, 0.15f) << "back at once";
    Progress(100);
    Frames(40, 0.1f);
    // Four seconds add about 0.778 to 0.15 and reach 0.928. The last 0.072 takes under 0.4 s, so
    // the ten frames below complete the bar.
    EXPECT_NEAR(bar->progress, 0.15f + 4 * 7.0f / 36, 1e-4) << "whatever the percentage says";
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(bar->progress, 1);
    EXPECT_FLOAT_EQ(bar->progressBar->percent, 1);
}

}  // namespace

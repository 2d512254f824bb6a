/** @file map_tutorial.cpp The steps and fades of the two map tutorials. */
#include "tutorial/dialogs/map_tutorial.h"

#include <algorithm>
#include <string>

#include "core/event_manager.h"
#include "economy/market_controller.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "profile/user_data.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "tutorial/dialogs/tutorial_dialog.h"
#include "tutorial/dialogs/tutorial_dialog_hooks.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace MapTutorialFades {
namespace {

// Runs two hint sequences as chains of routines: waking hides the panels and fades in the first,
// and each button handler starts the routine that fades its own panel out, does the step's work
// and fades in the next. A panel takes taps only between its fades, which keeps the steps in
// order. The last routine of each sequence moves the saved tutorial stage on and closes the
// dialog, so closing earlier leaves the stage as it was.
engine::Routine Fade(engine::Handle<engine::ui::CanvasGroup> panel, float seconds, float from, float to) {
    float elapsed = 0;
    bool atEnd = false;
    for (;;) {
        // A zero length shows the end at once, and still over two frames.
        const float t = seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
        // The handle is read again on each frame, so if the panel goes, the fade just runs out its
        // time.
        if (auto* group = panel.Get()) group->alpha = from + (to - from) * t;
        co_yield nullptr;
        if (atEnd) break;
        elapsed += engine::Time::DeltaTime();
        // The end is shown on a pass of its own, so a long frame can't skip it. With 0.3 seconds
        // and frames of 0.2, a fade in shows 0, then about 0.67, then exactly 1.
        if (elapsed >= seconds) {
            elapsed = seconds;
            atEnd = true;
        }
    }
}

}  // namespace

void Hide(engine::ui::CanvasGroup* panel) {
    TutorialDialog::Hide(panel);
}

engine::Routine FadeIn(engine::Handle<engine::ui::CanvasGroup> panel, float seconds) {
    co_yield Fade(panel, seconds, 0, 1);
    // Taps are enabled only after the whole fade, so a half-visible target can't start its step.
    if (auto* group = panel.Get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

engine::Routine FadeOut(engine::Handle<engine::ui::CanvasGroup> panel, float seconds) {
    // Taps go off before the first fade frame; otherwise a second tap during the fade could start
    // the same step again.
    if (auto* group = panel.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    co_yield Fade(panel, seconds, 1, 0);
}

}  // namespace MapTutorialFades

namespace {

using namespace MapTutorialFades;

void Advance() {
    TutorialDialog::MoveStageOn();
}

}  // namespace

// --- MapTutorial ------------------------------------------------------------------------------

void MapTutorial::Awake() {
    for (auto* panel : {_01.Get(), _02.Get(), _03.Get(), _04.Get()}) Hide(panel);
    StartRoutine(Tutorial00());
}

void MapTutorial::MarketHandler() { StartRoutine(Tutorial01()); }
void MapTutorial::CrateHandler() { StartRoutine(Tutorial02()); }
void MapTutorial::CarsHandler() { StartRoutine(Tutorial03()); }
void MapTutorial::ClaimHandler() { StartRoutine(Tutorial04()); }

engine::Routine MapTutorial::Tutorial00() {
    co_yield engine::WaitForSeconds{0.5f};
    co_yield FadeIn(_01, animation_time);
}

engine::Routine MapTutorial::Tutorial01() {
    co_yield FadeOut(_01, animation_time);
    // The market is opened between the two fades, while neither hint is showing.
    NavigationPanelMarketEvent market(MarketControllerTab::Blueprints);
    EventManager::DispatchEvent(market);
    co_yield FadeIn(_02, animation_time);
}

engine::Routine MapTutorial::Tutorial02() {
    co_yield FadeOut(_02, animation_time);
    EventManager::DispatchEvent("TUTORIAL_OPEN_CRATE");
    // Moved to the front after the event, so that the next hint lies above siblings the event may
    // have added.
    gameObject().SetAsLastSibling();
    auto mayContinue = [this] { return canContinue; };
    co_yield engine::WaitUntil(mayContinue);
    // The permission is used up here: another run of this step would wait until the flag is set
    // again.
    canContinue = false;
    // Looks the profile up at each check; a missing profile counts as holding nothing, so the wait
    // goes on.
    auto holdsResources = [] {
        const auto* p = GlobalData::Profile();
        return p && !p->Resources.empty();
    };
    co_yield engine::WaitUntil(holdsResources);
    co_yield engine::WaitForSeconds{0.5f};
    co_yield FadeIn(_03, animation_time);
}

engine::Routine MapTutorial::Tutorial03() {
    co_yield FadeOut(_03, animation_time);
    EventManager::DispatchEvent("NAVIGATION_PANEL_CARS");
    co_yield FadeIn(_04, animation_time);
}

engine::Routine MapTutorial::Tutorial04() {
    co_yield FadeOut(_04, animation_time);
    // The stage is moved on and the save requested before the claim screen opens, so neither
    // depends on the claim being finished.
    Advance();
    // With no car to claim the tutorial ends on the map.
    const auto& first = TutorialDialogHooks::Get().firstClaimableCar;
    // An unset hook counts as no car. An id of "abc" opens the claim screen with "abc:free".
    if (const auto model = first ? first() : std::nullopt)
        if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::CarClaim, *model + ":free", true);
    Close(false);
}

// --- MapTutorial2 -----------------------------------------------------------------------------

void MapTutorial2::Awake() {
    for (auto* panel : {_01.Get(), _02.Get(), _03.Get()}) Hide(panel);
    StartRoutine(Tutorial00());
}

void MapTutorial2::MapHandler() { StartRoutine(Tutorial01()); }
void MapTutorial2::CareerHandler() { StartRoutine(Tutorial02()); }
void MapTutorial2::RaceHandler() { StartRoutine(Tutorial03()); }

engine::Routine MapTutorial2::Tutorial00() {
    co_yield engine::WaitForSeconds{0.5f};
    co_yield FadeIn(_01, animation_time);
}

engine::Routine MapTutorial2::Tutorial01() {
    co_yield FadeOut(_01, animation_time);
    auto* splash = SplashScreenController::InstanceIfAny();
    // The routine resumes after the black splash routine ends, so the change of car and screen
    // below comes behind it. With no splash controller the change happens at once.
    if (splash) co_yield splash->ShowByType(SplashScreenType::BLACK);
    // With no car the active car stays as it is.
    if (GlobalData::UserProfile && !GlobalData::UserProfile->Cars.empty())
        if (auto* p = GlobalData::Profile()) p->ActiveCarModel = GlobalData::UserProfile->Cars.front()->Model;
    if (auto* ui = UiController::InstanceIfAny()) {
        // The map replaces the screen the dialog lies on: the dialog moves over the screens first.
        if (engine::GameObject* over = ui->AlwaysOverlayParent()) gameObject().SetParent(over);
        ui->ShowScreen(ScreenType::Map, {}, false);
    }
    gameObject().SetAsLastSibling();
    // Asks for the controller at each check instead of keeping the pointer from above; if there is
    // none, the splash counts as gone and the wait ends.
    auto splashShown = [] {
        const auto* s = SplashScreenController::InstanceIfAny();
        return s && s->IsActive();
    };
    co_yield engine::WaitWhile(splashShown);
    co_yield FadeIn(_02, animation_time);
}

// Opens no screen itself: the half second only leaves a gap between the two hints.
engine::Routine MapTutorial2::Tutorial02() {
    co_yield FadeOut(_02, animation_time);
    co_yield engine::WaitForSeconds{0.5f};
    co_yield FadeIn(_03, animation_time);
}

engine::Routine MapTutorial2::Tutorial03() {
    co_yield FadeOut(_03, animation_time);
    Advance();
    Close(false);
}

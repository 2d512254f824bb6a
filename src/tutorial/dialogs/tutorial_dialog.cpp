/** @file tutorial_dialog.cpp The step routine, skip, the splash moves and the stage step of the scripted tutorials. */
#include "tutorial/dialogs/tutorial_dialog.h"

#include <algorithm>

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "tutorial/tutorial_extensions.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

// Carries a step overlay through its life: it starts hidden, blocks taps as soon as its step
// starts, fades in after a wait, accepts its own tap only when fully shown, and is hidden again
// when the step ends. The skip control follows the overlays' blocking flags, so code that changes
// one must refresh it afterwards. The stage functions work on the current profile and need no
// dialog object.
void TutorialDialog::Hide(engine::ui::CanvasGroup* overlay) {
    if (!overlay) return;
    overlay->alpha = 0;
    overlay->interactable = false;
    overlay->blocksRaycasts = false;
}

// Without a profile the answer is the same as for a tutorial not yet started.
TutorialStage TutorialDialog::Stage() {
    const auto* p = GlobalData::Profile();
    return p ? p->TutorialProgress : TutorialStage::NONE;
}

void TutorialDialog::MoveStageOn() {
    auto* p = GlobalData::Profile();
    // GetNext of the finished stage gives NONE, which would restart a finished tutorial.
    if (!p || static_cast<int>(p->TutorialProgress) >= static_cast<int>(TutorialStage::COMPLETED)) return;
    // Tells apart two meanings of NONE from `GetNext`: after a started stage it is stored as
    // COMPLETED, while from NONE the result is stored as it comes.
    const bool running = p->TutorialProgress != TutorialStage::NONE;
    const TutorialStage next = TutorialExtensions::GetNext(p->TutorialProgress);
    // NONE also means every later stage is done already: the tutorial is over.
    p->TutorialProgress = running && next == TutorialStage::NONE ? TutorialStage::COMPLETED : next;
    EventManager::DispatchEvent("SAVE_GAME");
}

void TutorialDialog::OnClickToSkip() {
    TutorialExtensions::SkipTutorial(Stage());
    Close(false);
}

void TutorialDialog::HideAll() {
    for (const auto& overlay : overlays) Hide(overlay.Get());
    RefreshSkip();
}

void TutorialDialog::RefreshSkip() {
    auto* skip = skipGroup.Get();
    if (!skip) return;
    // Tests blocking and not opacity, because a step blocks during its wait while its alpha is
    // still 0; skip is therefore usable from the start.
    const bool shown = std::any_of(overlays.begin(), overlays.end(), [](const auto& overlay) {
        return overlay && overlay->blocksRaycasts;
    });
    skip->alpha = shown ? 1.0f : 0.0f;
    skip->interactable = shown;
    skip->blocksRaycasts = shown;
}

bool TutorialDialog::Alive() const {
    return IsOpened() && !gameObject().IsPendingDestroy();
}

void TutorialDialog::StartStep(engine::Handle<engine::ui::CanvasGroup> overlay, bool front) {
    if (!Alive() || !gameObject().activeInHierarchy()) return;
    if (front) gameObject().SetAsLastSibling();
    // Must come before the refresh, which would otherwise find nothing blocking and keep skip
    // hidden.
    if (auto* group = overlay.Get()) group->blocksRaycasts = true;
    RefreshSkip();
    StartRoutine(StepRoutine(std::move(overlay)));
}

// Takes the handle by value so that the suspended routine owns its copy. The target becomes
// tappable about 0.8 seconds after the start, one frame after full opacity is set.
engine::Routine TutorialDialog::StepRoutine(engine::Handle<engine::ui::CanvasGroup> overlay) {
    co_yield engine::WaitForSeconds{kStepWait};
    float elapsed = 0;
    float fade = 0;
    while (fade < 1) {
        fade = std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
        if (auto* group = overlay.Get()) group->alpha = fade;
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
    if (auto* group = overlay.Get()) group->interactable = true;
}

void TutorialDialog::EndStep(const engine::Handle<engine::ui::CanvasGroup>& overlay) {
    Hide(overlay.Get());
    RefreshSkip();
}

engine::Routine TutorialDialog::ShowSplash() {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
}

engine::Routine TutorialDialog::GoToMap(bool save) {
    co_yield ShowSplash();
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, false);
    if (save) EventManager::DispatchEvent("SAVE_GAME");
    // Sent last, once the map is requested and any save is asked for.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

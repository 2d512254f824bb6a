/** @file tutorial_ui.cpp The prompts' show, release and hide, and the tutorial-only scene objects. */
#include "tutorial/tutorial_ui.h"

#include "car/drive/car_input.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/keyboard.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "tutorial/tutorial_utils.h"

namespace {
// Each prompt fades in when enabled, polls the car input every frame and, once its release
// condition holds, lets its subclass change the input, resumes the race and fades out before
// destroying its object. Awake has to fill the animator handle before OnEnable starts the fade.
void TakeAnimator(engine::Handle<engine::ui::CanvasGroup>& animator, engine::GameObject& object) {
    if (animator) return;
    if (auto* group = object.GetComponent<engine::ui::CanvasGroup>()) animator = group->GetHandle<engine::ui::CanvasGroup>();
}
}  // namespace

bool TutorialUi::NamesKeys() {
    const auto settings = GlobalData::GameSettings;
    return engine::KeyboardPresent() || (settings && settings->InputMode == CarInputMode::Keyboard);
}

void TutorialUi::Awake() {
    TakeAnimator(animator, gameObject());
    input_ = TutorialUtils::PlayerInput();
}

void TutorialUi::OnEnable() {
    visible_ = true;
    Animate(1, false);
    if (PausesRace()) TutorialUtils::PauseRace();
}

void TutorialUi::Update() {
    if (input_) input_->UpdateInput();
    if (!Released()) return;
    // Runs before Hide so that the drift flags are already set or cleared when the race resumes.
    OnRelease();
    Hide();
}

void TutorialUi::Hide() {
    // A release seen again while the hide runs only resumes again.
    if (PausesRace()) TutorialUtils::UnpauseRace();
    // Without this check a release that holds for several frames would restart the fade each time
    // and put off its end.
    if (!visible_) return;
    visible_ = false;
    Animate(0, true);
}

void TutorialUi::OnHideAnimationFinished() { engine::Engine::Current().Destroy(gameObject()); }

void TutorialUi::Animate(float to, bool thenDestroy) {
    engine::ui::CanvasGroup* group = animator.Get();
    // With no group there is nothing to fade, so a hide destroys the object at once.
    if (!group) {
        if (thenDestroy) OnHideAnimationFinished();
        return;
    }
    // A hide may come during the appearance; two tweens would then pull the same alpha towards 1
    // and 0.
    if (tween_) tween_->Kill();
    // The race stands still under a prompt: the animation runs on real time.
    tween_ = engine::ui::Tweens::Fade(*group, to, kAnimationSeconds);
    tween_->SetUpdate(true);
    // The callback holds a handle because the prompt can be destroyed before the tween completes.
    auto self = GetHandle<TutorialUi>();
    tween_->OnComplete([self, thenDestroy] {
        if (!self) return;
        if (thenDestroy) {
            self->OnHideAnimationFinished();
        } else {
            self->OnAppearAnimationFinished();
        }
    });
}

bool TutorialUi::SteersToItsSide() const { return input_ && (isLeft ? input_->isLeft() : input_->isRight()); }

bool NitroTutorial::Released() const { return input_ && input_->isNitro; }

bool DriftTutorial::Released() const { return input_ && (isLeft ? input_->isDriftLeft : input_->isDriftRight); }

void DriftHoldTutorial::OnRelease() {
    if (input_) input_->isDriftLeft = input_->isDriftRight = true;
}

void LeftTurnTutorial::OnRelease() {
    if (input_) input_->isDriftLeft = input_->isDriftRight = false;
}

// Leaves input_ null, so Update skips the car input and Released asks the engine's input.
void RaceTutorial1::Awake() { TakeAnimator(animator, gameObject()); }

bool RaceTutorial1::Released() const { return engine::Input::AnyKey() || engine::Input::TouchCount() > 0; }

void EnableInTutorialRace::Awake() {
    // An unset hook counts as no tutorial race.
    const auto& tutorialRace = TutorialUtils::Hooks().isTutorialRace;
    if (!tutorialRace || !tutorialRace()) gameObject().SetActive(false);
}

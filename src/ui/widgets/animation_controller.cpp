/** @file animation_controller.cpp Applying and playing curve animations. */
#include "ui/widgets/animation_controller.h"

#include <utility>

#include "core/routine_utils.h"
#include "engine/game_object.h"

// Plays indexed animations by evaluating their curves at a time from 0 to 1 and applying the
// result frame by frame. Both `Animate` routines drive the virtual `ApplyFrame`, so the canvas
// variant adds opacity without its own playback code. Offsets are applied as differences from
// `xDelta` and `yDelta`, which every animation of the component shares.
const AnimationInfo* AnimationController::Info(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Animations.size()) return nullptr;
    return &Animations[static_cast<std::size_t>(index)];
}

engine::GameObject* AnimationController::Target() {
    engine::GameObject* object = target.Get();
    return object ? object : &gameObject();
}

void AnimationController::ApplyTransform(engine::GameObject& object, const AnimationInfo& info,
                                         float t) {
    auto& transform = object.transform();
    const float s = info.ScaleCurve.Evaluate(t);
    transform.localScale = {s, s, s};
    const float x = info.XCurve.Evaluate(t) * engine::ui::Canvas::kDefaultSize.x;
    const float y = info.YCurve.Evaluate(t) * engine::ui::Canvas::kDefaultSize.y;
    // Along the object's own right and up axes.
    const engine::Vector3 right = transform.localRotation * engine::Vector3{1, 0, 0};
    const engine::Vector3 up = transform.localRotation * engine::Vector3{0, 1, 0};
    // Only the change since the last frame is added, so moves made by other code are kept. If the
    // X curve goes from 0.1 to 0.15, the object moves 0.05 of the default width, not 0.15.
    // Resetting the deltas mid-way would add the whole offset again.
    transform.localPosition = transform.localPosition + right * (x - xDelta) + up * (y - yDelta);
    xDelta = x;
    yDelta = y;
}

void AnimationController::ApplyFrame(int index, float t) {
    if (const AnimationInfo* info = Info(index)) ApplyTransform(*Target(), *info, t);
}

engine::Routine AnimationController::Animate(int index, float start, float end) {
    const AnimationInfo* info = Info(index);
    if (!info) co_return;
    auto self = GetHandle<AnimationController>();
    // The duration shrinks with the range: a 2 second animation played from 0.25 to 0.75 takes 1
    // second, and at progress 0.5 it shows time 0.5.
    auto play = RoutineUtils::DoWithUpdate(info->Time * (end - start), [self, index, start, end](float progress) {
        if (self) self->ApplyFrame(index, start + (end - start) * progress);
    });
    co_yield std::move(play);
}

engine::Routine AnimationController::Animate(int index, bool reversed,
                                             std::function<void()> whileAnimating) {
    const AnimationInfo* info = Info(index);
    if (!info) co_return;
    // Time and delay are copied now, so `info` is not read after the wait, when the list may have
    // changed.
    const float time = info->Time;
    const float delay = info->Delay;
    auto self = GetHandle<AnimationController>();
    // The first frame is shown before the delay, so the object waits in its starting pose: time 1
    // when reversed, otherwise 0.
    ApplyFrame(index, reversed ? 1 : 0);
    if (delay > 0) co_yield engine::WaitForSeconds(delay);
    // The component may have been destroyed during the delay; the handle tells, and the frame
    // callback below checks it again.
    if (!self) co_return;
    auto play = RoutineUtils::DoWithUpdate(time, [self, index, reversed, whileAnimating](float p) {
        if (!self) return;
        self->ApplyFrame(index, reversed ? 1 - p : p);
        if (whileAnimating) whileAnimating();
    });
    co_yield std::move(play);
}

void AnimationCanvasController::Awake() {
    // This `target` is the canvas group declared in the derived class, which hides the base's
    // object handle of the same name.
    if (!target)
        if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>())
            target = group->GetHandle<engine::ui::CanvasGroup>();
}

void AnimationCanvasController::ApplyFrame(int index, float t) {
    const AnimationInfo* info = Info(index);
    engine::ui::CanvasGroup* group = target.Get();
    // Without a group nothing is applied, not even scale or offset, as there is no fallback to the
    // component's own object.
    if (!info || !group) return;
    ApplyTransform(group->gameObject(), *info, t);
    group->alpha = info->AlphaCurve.Evaluate(t);
    group->interactable = group->alpha > 0;
}

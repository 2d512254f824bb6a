/** @file tween.cpp Easing, tween stepping, sequences and the runner that plays them each frame. */
#include "engine/ui/tween.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// Plays values over time by easing a linear progress and handing it to a setter or to a sequence's
// items. Each frame the runner advances its active tweens; a step goes through Goto, which takes
// off the delay, eases the rest, applies it and then runs the callbacks. A sequence is itself a
// tween whose Apply steps its children, marked as owned so that the runner leaves them alone. The
// makers register a tween at once, but its first step comes in a later frame, which leaves time to
// configure it.
float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1;
            const float u = t - 1;
            // Overshoots before settling: t = 0.5 gives u = -0.5 and a result of about 1.088, so
            // setters must accept values past the end.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// --- Tween -----------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(Handle<GameObject> target) {
    target_ = std::move(target);
    hasTarget_ = true;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> call) {
    onUpdate_ = std::move(call);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

// Records the time even during the delay, but applies nothing until it has passed. With a delay of
// 0.5 and a duration of 2, an elapsed time of 1.5 gives t = 0.5, which InQuad turns into 0.25. The
// tween must be held by a shared_ptr, or shared_from_this throws.
void Tween::Goto(float elapsed) {
    elapsed_ = elapsed;
    if (elapsed < delay_) return;
    // A zero duration counts as finished once the delay is over, which also avoids a division by
    // zero.
    const float t = duration_ <= 0 ? 1 : Clamp01((elapsed - delay_) / duration_);
    auto keep = shared_from_this();  // a callback may drop the last reference
    Apply(Evaluate(ease_, t));
    if (onUpdate_) onUpdate_();
    if (t >= 1 && !completed_) {
        // Set before the callback, so that a Complete or Kill(true) from inside it returns early
        // instead of running it again.
        completed_ = true;
        if (onComplete_) onComplete_();
    }
}

bool Tween::Advance(float seconds) {
    if (!IsActive()) return false;
    // hasTarget_ tells a tween that never had a target from one whose target is gone; only the
    // latter is killed here, before its setter runs.
    if (hasTarget_ && (!target_ || target_->IsPendingDestroy())) {
        killed_ = true;
        return false;
    }
    Goto(elapsed_ + seconds);
    return IsActive();
}

void Tween::Complete() {
    if (!IsActive()) return;
    if (hasTarget_ && (!target_ || target_->IsPendingDestroy())) {
        killed_ = true;
        return;
    }
    Goto(TotalDuration());
}

void Tween::Kill(bool complete) {
    // Completion has to come first, because Complete does nothing on a killed tween.
    if (complete) Complete();
    killed_ = true;
}

// --- Sequence --------------------------------------------------------------------------------

void Sequence::Add(Item item) {
    if (item.tween) {
        item.tween->owned_ = true;
        // The length is read once, here, so a child's delay must be set before it is added. An
        // item at 1 with delay 0.5 and duration 2 stretches the sequence to 3.5.
        SetDuration(std::max(Duration(), item.at + item.tween->TotalDuration()));
    } else {
        SetDuration(std::max(Duration(), item.at));
    }
    items_.push_back(std::move(item));
}

Sequence& Sequence::Append(TweenPtr tween) {
    if (!tween) return *this;
    // Remembered for Join: after a first Append of 2 seconds, a Join of 3 seconds also starts at 0
    // and the next Append starts at 3.
    lastStart_ = Duration();
    Add({lastStart_, std::move(tween), {}, false});
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    if (tween) Add({lastStart_, std::move(tween), {}, false});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Moves only the end, so a Join after the pause still starts with the last appended tween.
    SetDuration(Duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    Add({Duration(), nullptr, std::move(call), false});
    return *this;
}

void Sequence::Apply(float easedProgress) {
    const float time = easedProgress * Duration();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (time < item.at) continue;
        if (item.tween) {
            if (!item.tween->killed_)
                item.tween->Goto(std::min(time - item.at, item.tween->TotalDuration()));
        } else if (!item.called) {
            item.called = true;
            if (item.call) item.call();
        }
    }
}

// --- the runner ------------------------------------------------------------------------------

/// Plays the tweens of one engine; lives in the persistent scene.
class TweenRunner : public Component {
public:
    static TweenRunner& Instance();
    void Add(TweenPtr tween) {
        tween->madeInFrame_ = Time::FrameCount();
        tweens_.push_back(std::move(tween));
    }
    void KillAll(bool complete) {
        const auto snapshot = tweens_;
        for (const auto& t : snapshot) t->Kill(complete);
        tweens_.clear();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& t : tweens_) n += t->IsActive() && !t->owned_;
        return n;
    }

protected:
    void Awake() override { Engine::Current().DontDestroyOnLoad(gameObject()); }
    void Update() override {
        const long long frame = Time::FrameCount();
        // Callbacks run by Advance can add to tweens_, so the loop walks a copy.
        const auto snapshot = tweens_;
        for (const auto& t : snapshot) {
            if (t->owned_ || !t->IsActive() || t->madeInFrame_ == frame) continue;
            t->Advance(t->unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        }
        // Tweens handed to a sequence leave the list here, as that sequence keeps them alive.
        std::erase_if(tweens_, [](const TweenPtr& t) { return t->owned_ || !t->IsActive(); });
    }

private:
    std::vector<TweenPtr> tweens_;
};

namespace {
Handle<TweenRunner> runner;
}

TweenRunner& TweenRunner::Instance() {
    // Made on first use, and again if the handle has become empty.
    if (!runner) {
        auto& object = Engine::Current().CreateObject("TweenRunner");
        runner = object.AddComponent<TweenRunner>().GetHandle<TweenRunner>();
    }
    return *runner;
}

namespace Tweens {

void Play(const TweenPtr& tween) {
    if (!tween) return;
    TweenRunner::Instance().Add(tween);
}

void KillAll(bool complete) {
    if (runner) runner->KillAll(complete);
}

std::size_t PlayingCount() {
    return runner ? runner->Count() : 0;
}

TweenPtr Fade(CanvasGroup& group, float to, float duration) {
    auto target = group.GetHandle<CanvasGroup>();
    // The start value is read now, so a fade placed late in a sequence still starts from the alpha
    // at the time of this call. The handle is resolved on each step because the group may be gone
    // by then.
    auto tween = To<float>(
        [target](const float& a) {
            if (CanvasGroup* g = target.Get()) g->alpha = a;
        },
        group.alpha, to, duration);
    tween->SetTarget(group.gameObject().GetHandle());
    return tween;
}

TweenPtr ColorTo(Graphic& graphic, Color to, float duration) {
    auto target = graphic.GetHandle<Graphic>();
    auto tween = To<Color>(
        [target](const Color& c) {
            if (Graphic* g = target.Get()) g->color = c;
        },
        graphic.color, to, duration);
    tween->SetTarget(graphic.gameObject().GetHandle());
    return tween;
}

TweenPtr MoveTo(GameObject& object, Vector3 to, float duration) {
    auto target = object.GetHandle();
    auto tween = To<Vector3>(
        [target](const Vector3& p) {
            if (GameObject* o = target.Get()) o->transform().localPosition = p;
        },
        object.transform().localPosition, to, duration);
    tween->SetTarget(target);
    return tween;
}

TweenPtr ScaleTo(GameObject& object, Vector3 to, float duration) {
    auto target = object.GetHandle();
    auto tween = To<Vector3>(
        [target](const Vector3& s) {
            if (GameObject* o = target.Get()) o->transform().localScale = s;
        },
        object.transform().localScale, to, duration);
    tween->SetTarget(target);
    return tween;
}

std::shared_ptr<Sequence> NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    // Items must be added in this same frame: an empty sequence has duration 0 and completes on
    // its first step.
    Play(sequence);
    return sequence;
}

}  // namespace Tweens

}  // namespace engine::ui

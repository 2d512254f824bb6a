/** @file tween.h Tweens of values, colours, positions and scales; easing and sequences. */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "engine/vector3.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup;
class Graphic;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack
};

/// The eased fraction of a linear progress t in 0..1.
float Evaluate(Ease ease, float t);

/// Runs from its start value to its end value over a duration, once. Tweens made by `Tweens`
/// play on their own on game time (real time with `SetUpdate(true)`), from the frame after the
/// one they were made in.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// True: real time, whatever the time scale.
    Tween& SetUpdate(bool unscaledTime);
    /// The tween ends, without completing, once the object is destroyed.
    Tween& SetTarget(Handle<GameObject> target);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);

    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    float Elapsed() const { return elapsed_; }
    bool UsesUnscaledTime() const { return unscaled_; }
    bool IsComplete() const { return completed_; }
    /// Neither completed nor killed.
    bool IsActive() const { return !completed_ && !killed_; }

    /// Jumps to the end value and runs the completion callback.
    void Complete();
    /// Stops where it is; with `complete`, completes first.
    void Kill(bool complete = false);
    /// Moves on by some seconds; false once the tween is over.
    bool Advance(float seconds);

protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    /// Shows the value at an eased progress.
    virtual void Apply(float easedProgress) = 0;
    void SetDuration(float duration) { duration_ = duration; }

private:
    friend class Sequence;
    friend class TweenRunner;
    void Goto(float elapsed);
    float TotalDuration() const { return delay_ + duration_; }

    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::Linear;
    bool unscaled_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool owned_ = false;  // driven by a sequence, not by the runner
    bool hasTarget_ = false;
    long long madeInFrame_ = -1;
    Handle<GameObject> target_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

using TweenPtr = std::shared_ptr<Tween>;

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

template <typename T>
class ValueTween : public Tween {
public:
    using Setter = std::function<void(const T&)>;
    ValueTween(Setter setter, T from, T to, float duration)
        : Tween(duration), setter_(std::move(setter)), from_(from), to_(to) {}

protected:
    void Apply(float easedProgress) override {
        if (setter_) setter_(Lerp(from_, to_, easedProgress));
    }

private:
    Setter setter_;
    T from_;
    T to_;
};

/// Tweens, pauses and callbacks on one time line.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) {}
    /// After everything appended so far.
    Sequence& Append(TweenPtr tween);
    /// At the same time as the last appended tween.
    Sequence& Join(TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);

protected:
    void Apply(float easedProgress) override;

private:
    struct Item {
        float at = 0;
        TweenPtr tween;
        std::function<void()> call;
        bool called = false;
    };
    void Add(Item item);
    std::vector<Item> items_;
    float lastStart_ = 0;
};

/// Makers of playing tweens in the running engine.
namespace Tweens {

template <typename T>
std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Setter setter, T from, T to,
                                  float duration);
TweenPtr Fade(CanvasGroup& group, float to, float duration);
TweenPtr ColorTo(Graphic& graphic, Color to, float duration);
/// The local position.
TweenPtr MoveTo(GameObject& object, Vector3 to, float duration);
TweenPtr ScaleTo(GameObject& object, Vector3 to, float duration);
inline TweenPtr ScaleTo(GameObject& object, float uniform, float duration);
std::shared_ptr<Sequence> NewSequence();

/// Hands a tween to the runner of the running engine.
void Play(const TweenPtr& tween);
void KillAll(bool complete = false);
std::size_t PlayingCount();

template <typename T>
std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Setter setter, T from, T to,
                                  float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(setter), from, to, duration);
    Play(tween);
    return tween;
}

inline TweenPtr ScaleTo(GameObject& object, float uniform, float duration) {
    return ScaleTo(object, Vector3{uniform, uniform, uniform}, duration);
}

}  // namespace Tweens

}  // namespace engine::ui

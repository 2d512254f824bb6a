/** @file animation_controller.h Curve-driven animation of a control's scale, offset and opacity. */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/animation_curve.h"
#include "engine/ui/canvas.h"

namespace engine {
class GameObject;
}

struct AnimationInfo {
    std::string Name;
    float Time = 0;
    float Delay = 0;
    engine::ui::AnimationCurve AlphaCurve;
    engine::ui::AnimationCurve ScaleCurve;
    engine::ui::AnimationCurve XCurve;
    engine::ui::AnimationCurve YCurve;
};

/// The X and Y curves give an offset in screen widths and heights from where the target stood
/// at offset 0; each frame moves it by the change since the last.
class AnimationController : public engine::Component {
public:
    std::vector<AnimationInfo> Animations;
    /// This component's own object when not set.
    engine::Handle<engine::GameObject> target;
    float xDelta = 0;
    float yDelta = 0;

    virtual void ApplyFrame(int index, float t);
    /// From `start` to `end` of the animation's time line, in game time, without its delay.
    engine::Routine Animate(int index, float start, float end);
    /// The whole animation forward or backward, after its delay, calling the action after every
    /// frame.
    engine::Routine Animate(int index, bool reversed, std::function<void()> whileAnimating);

protected:
    /// Scale and offset of an object at time t of the animation.
    void ApplyTransform(engine::GameObject& object, const AnimationInfo& info, float t);
    const AnimationInfo* Info(int index) const;

private:
    engine::GameObject* Target();
};

/// Also fades a canvas group and lets it be used only while it can be seen.
class AnimationCanvasController : public AnimationController {
public:
    /// The canvas group of this object when not set.
    engine::Handle<engine::ui::CanvasGroup> target;

    void ApplyFrame(int index, float t) override;

protected:
    void Awake() override;
};

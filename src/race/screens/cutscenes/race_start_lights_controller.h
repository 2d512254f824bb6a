/** @file race_start_lights_controller.h The start lights: red one by one at a random pace, then all green. */
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/asset.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/animation_curve.h"

namespace engine {
class AudioSource;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// A widget of the start dialogs. Light k turns red `startDelay` + `delay` × k seconds after
/// `StartCountdown`, all turn green `endDelay` after the last red step, and the row fades out
/// `delay` after green. The draws of `delay` and `endDelay` come from the seeded random source.
class RaceStartLightsController : public engine::Component {
public:
    enum class LightState { Off, Red, Green };
    static constexpr const char* kWaitClip = "launch_wait";
    static constexpr const char* kStartClip = "launch_start";
    static constexpr const char* kOffSprite = "Race/trafficlight_off";
    static constexpr const char* kGreenSprite = "Race/trafficlight_green";
    static constexpr const char* kRedSprite = "Race/trafficlight_red";

    engine::Handle<engine::ui::CanvasGroup> FalseStart;
    engine::Handle<engine::ui::CanvasGroup> alphaLights;
    std::vector<engine::Handle<engine::ui::Image>> lights;
    /// The row as text: "." a light off, "R" a red one, "GO" once all are green.
    engine::Handle<engine::ui::Text> lightsLabel;
    std::shared_ptr<engine::Sprite> Gray, Green, Red;
    std::shared_ptr<engine::AudioClip> wait, start;
    float elapsedTime = 0;
    float delay = 0;
    float startDelay = 0.5f;
    float endDelay = 0;
    int currentLightIndex = 0;
    bool isCountdown = false;
    float animationTime = 0.1f;
    engine::ui::AnimationCurve alphaAnimation = engine::ui::AnimationCurve::Linear(0, 1);
    engine::ui::AnimationCurve appearScaleAnimation = engine::ui::AnimationCurve::Linear(0, 1);
    engine::Handle<engine::AudioSource> audioSource;

    void StartCountdown();
    /// `allGreenEvent`: called once, in the frame all lights turn green; the token removes it.
    int AddAllGreen(std::function<void()> handler);
    void RemoveAllGreen(int token);
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    LightState StateOf(int light) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine AnimateShowLights();
    engine::Routine AnimateHideLights();
    void Show(int light, LightState state, float scale);
    void SetAlpha(float alpha);
    void Relabel();

    std::vector<LightState> states_;
    std::vector<std::pair<int, std::function<void()>>> allGreenEvent_;
    int nextToken_ = 1;
};

/** @file watch_rewarded_video_button.h The map's watch-video button: the way to the daily video ladder. */
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

/// Locked once today's ladder is done, with the time to the next daily reset, refreshed every
/// quarter second. Its scale is zero from the start (the terminal reads no scale and lists it).
class WatchRewardedVideoButton : public engine::Component {
public:
    engine::Handle<engine::ui::Text> timerLabel;
    engine::Handle<engine::GameObject> lockedLayout;
    engine::Handle<engine::GameObject> timerLayout;
    std::vector<std::string> rewards;

    int MaxRewards() const { return static_cast<int>(rewards.size()); }
    /// Opens "AdsQuest" while steps of today's ladder are left; does nothing after the last.
    void StartWatching();
    void Refresh();
    /// A labelled button under `parent` that calls `StartWatching`.
    static WatchRewardedVideoButton& AddTo(engine::GameObject& parent);

    static constexpr float kTimerSeconds = 0.25f;

protected:
    void Start() override;

private:
    engine::Routine Timer();
};

/** @file watch_rewarded_video_button.h The map's watch-video button: the way to the daily video ladder. */
#pragma once

#include "engine/component.h"

class WatchRewardedVideoButton : public engine::Component {
public:
    /// Opens "AdsQuest" while steps of today's ladder are left; does nothing after the last.
    void StartWatching();
    /// A labelled button under `parent` that calls `StartWatching`.
    static WatchRewardedVideoButton& AddTo(engine::GameObject& parent);
};

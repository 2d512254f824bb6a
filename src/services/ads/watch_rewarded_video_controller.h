/** @file watch_rewarded_video_controller.h The dialog that offers a rewarded video a few times a day. */
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"
#include "ui/dialog_controller.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine
namespace Events {
class Event;
}

/// Takes every "AdsCallback" while it is open as the answer to its own request: a paying video
/// counts, is reported and pays "ads_rewarded_video_reward", then the dialog closes.
class WatchRewardedVideoController : public DialogController {
public:
    /// Pays a prize text as a crate prize; the economy sets it (unset pays nothing).
    static inline std::function<void(const std::string& prize)> PayPrize;

    engine::Handle<engine::ui::Text> resourceContainer;
    engine::Handle<engine::ui::Text> attempts;
    engine::GameObject* watchButton = nullptr;

    void StartWatch();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAdsCallback(Events::Event& e);
    void RefreshWatchButton();
    bool listening_ = false;
};

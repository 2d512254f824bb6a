/** @file local_notifications.h Stand-in for the device's local-notification plug-in. */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Keeps the arguments of every "SetNotification" call until "CancelAllScheduledNotifications",
/// so what would be scheduled can be seen and tested. Main thread only.
class LocalNotifications {
public:
    /// The plug-in's twelve arguments, in its order.
    struct SetNotification {
        int id = 0;
        std::int64_t delayMilliseconds = 0;
        std::string title;
        std::string message;
        std::string ticker;
        int sound = 1;
        int vibrate = 1;
        int light = 1;
        std::string largeIcon;
        std::string smallIcon;
        std::int32_t color = 0;
        std::string activity;
    };

    static LocalNotifications& Instance();
    void Call(SetNotification call) { scheduled_.push_back(std::move(call)); }
    void CancelAllScheduledNotifications() {
        scheduled_.clear();
        ++cancelCount_;
    }
    const std::vector<SetNotification>& scheduled() const { return scheduled_; }
    int cancelCount() const { return cancelCount_; }

private:
    std::vector<SetNotification> scheduled_;
    int cancelCount_ = 0;
};

}  // namespace platform

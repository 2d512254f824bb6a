/** @file local_notifications.h Stand-in for the device's local notification service. */
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

/// Keeps what would be scheduled, so the game's rules can be seen and tested.
class LocalNotifications {
public:
    struct Scheduled {
        std::string channel;
        std::string title;
        std::string text;
        std::chrono::seconds delay{0};
    };

    static LocalNotifications& Instance();
    void Schedule(Scheduled notification) { scheduled_.push_back(std::move(notification)); }
    void CancelAll() { scheduled_.clear(); }
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }

private:
    std::vector<Scheduled> scheduled_;
};

}  // namespace platform

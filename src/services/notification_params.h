/** @file notification_params.h One local notification and its small icons. */
#pragma once

#include <optional>
#include <string>

#include "core/time_span.h"
#include "engine/color.h"

namespace Quillmere::Tarvo::Notifications {

enum class NotificationIcon { Bell = 0, Clock = 1, Event = 2, Heart = 3, Message = 4, Star = 5 };

/// "anp_" and the member name in lower case.
std::string SmallIconName(NotificationIcon icon);

struct NotificationParams {
    int Id = 0;
    TimeSpan Delay;
    std::optional<std::string> Title;
    std::optional<std::string> Message;
    std::optional<std::string> Ticker;
    bool Sound = true;
    bool Vibrate = true;
    bool Light = true;
    NotificationIcon SmallIcon = NotificationIcon::Bell;
    engine::Color SmallIconColor{0, 0, 0, 0};
    std::optional<std::string> LargeIcon;
};

}  // namespace Quillmere::Tarvo::Notifications

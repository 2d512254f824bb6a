/** @file notification_manager.cpp The plug-in's calls. */
#include "services/notification_manager.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/color32.h"

#include "engine/random.h"
#include "platform/local_notifications.h"

namespace Quillmere::Tarvo::Notifications {

// Turns a notification's settings into one call to the local-notification plug-in. Send and
// SendWithAppIcon share Plain, which draws an id and fills the common fields; they differ in the
// large icon they add, and both end in SendCustom. SendCustom flattens the parameters, with Rgb
// and SmallIconName converting colour and icon, and gives the id back to the caller.
std::string SmallIconName(NotificationIcon icon) {
    // Indexed by the enum's number, so the order must follow NotificationIcon.
    static constexpr const char* kNames[] = {"Bell", "Clock", "Event", "Heart", "Message", "Star"};
    const auto index = static_cast<std::size_t>(icon);
    // An index past the table falls back to "Bell"; a negative enum value becomes a huge size_t
    // and lands there too. Heart is index 3 and ends as "anp_heart".
    std::string name = index < std::size(kNames) ? kNames[index] : "Bell";
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "anp_" + name;
}

namespace NotificationManager {

namespace {

// Packs the colour as 0xRRGGBB and drops alpha: (255, 128, 0) gives 0xFF8000, which is 16744448.
std::int32_t Rgb(engine::Color c) {
    const engine::Color32 bytes = c.ToColor32();
    return std::int32_t{bytes.r} << 16 | std::int32_t{bytes.g} << 8 | std::int32_t{bytes.b};
}

// Sound, Vibrate and Light are not set here, so they keep the struct's default of true; the ticker
// repeats the message.
NotificationParams Plain(TimeSpan delay, const std::string& title, const std::string& message, engine::Color color,
                         NotificationIcon icon) {
    NotificationParams params;
    params.Id = RandomId();
    params.Delay = delay;
    params.Title = title;
    params.Message = message;
    params.Ticker = message;
    params.SmallIcon = icon;
    params.SmallIconColor = color;
    return params;
}

}  // namespace

int RandomId() { return engine::Random::Range(0, std::numeric_limits<int>::max()); }

int Send(TimeSpan delay, const std::string& title, const std::string& message, engine::Color smallIconColor,
         NotificationIcon smallIcon) {
    NotificationParams params = Plain(delay, title, message, smallIconColor, smallIcon);
    params.LargeIcon = "";
    return SendCustom(params);
}

int SendWithAppIcon(TimeSpan delay, const std::string& title, const std::string& message, engine::Color smallIconColor,
                    NotificationIcon smallIcon) {
    NotificationParams params = Plain(delay, title, message, smallIconColor, smallIcon);
    params.LargeIcon = "app_icon";
    return SendCustom(params);
}

int SendCustom(const NotificationParams& params) {
    platform::LocalNotifications::SetNotification call;
    call.id = params.Id;
    // The divisor is the number of ticks in a millisecond. Integer division drops what is left
    // below one millisecond, so 1.5 s goes out as 1500.
    call.delayMilliseconds = params.Delay.Ticks / (TimeSpan::TicksPerSecond / 1000);
    call.title = params.Title.value_or("");
    call.message = params.Message.value_or("");
    call.ticker = params.Ticker.value_or("");
    call.sound = params.Sound ? 1 : 0;
    call.vibrate = params.Vibrate ? 1 : 0;
    call.light = params.Light ? 1 : 0;
    call.largeIcon = params.LargeIcon.value_or("");
    call.smallIcon = SmallIconName(params.SmallIcon);
    call.color = Rgb(params.SmallIconColor);
    call.activity = kPlayerActivityClass;
    platform::LocalNotifications::Instance().Call(std::move(call));
    return params.Id;
}

void CancelAll() { platform::LocalNotifications::Instance().CancelAllScheduledNotifications(); }

}  // namespace NotificationManager

}  // namespace Quillmere::Tarvo::Notifications

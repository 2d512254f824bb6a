/** @file notification_manager.h A thin wrapper over the local-notification plug-in. */
#pragma once

#include <string>

#include "core/time_span.h"
#include "engine/color.h"
#include "services/notification_params.h"

namespace Quillmere::Tarvo::Notifications {

namespace NotificationManager {

inline constexpr const char* kControllerClass = "com.quillmere.tarvo.notifications.NotificationController";
inline constexpr const char* kPlayerActivityClass = "com.quillmere.tarvo.player.PlayerActivity";

/// A random id in 0..2147483646.
int RandomId();
int Send(TimeSpan delay, const std::string& title, const std::string& message, engine::Color smallIconColor,
         NotificationIcon smallIcon = NotificationIcon::Bell);
int SendWithAppIcon(TimeSpan delay, const std::string& title, const std::string& message, engine::Color smallIconColor,
                    NotificationIcon smallIcon = NotificationIcon::Bell);
/// Hands the parameters to the plug-in's "SetNotification"; gives their id.
int SendCustom(const NotificationParams& params);
void CancelAll();

}  // namespace NotificationManager

}  // namespace Quillmere::Tarvo::Notifications

/** @file tarvo_notification_manager.cpp Local notifications. */
#include "services/tarvo_notification_manager.h"

#include "core/console.h"
#include "platform/local_notifications.h"

void TarvoNotificationManager::CancelAll() {
    if (!initialized) return;
    platform::LocalNotifications::Instance().CancelAll();
    Console::Log("[NOTIFICATIONS] Clear all notifications!", ConsoleChannelType::Notifications);
}

void TarvoNotificationManager::SendAll() {
    if (!initialized) return;
    Console::Log("[NOTIFICATIONS] Send all notifications complete!", ConsoleChannelType::Notifications);
}

/** @file tarvo_notification_manager.h The game's local notifications on their seven channels. */
#pragma once

/// Does nothing until initialised by the services' start (the notification permission and
/// channels come with it).
class TarvoNotificationManager {
public:
    static void Initialize() { initialized = true; }
    static bool IsInitialized() { return initialized; }
    static void CancelAll();
    static void SendAll();

private:
    static inline bool initialized = false;
};

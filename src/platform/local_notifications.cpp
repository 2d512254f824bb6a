/** @file local_notifications.cpp Notification stand-in. */
#include "platform/local_notifications.h"

namespace platform {

LocalNotifications& LocalNotifications::Instance() {
    static LocalNotifications instance;
    return instance;
}

}  // namespace platform

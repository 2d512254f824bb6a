/** @file global_data.h Process-wide state: debug flags now; the profile, configuration and settings join it. */
#pragma once

#include <atomic>
#include <memory>

class Configurations;
struct UserData;

class GlobalData {
public:
    static inline bool ShowDebugMenu = false;
    /// Read by the in-game log from any thread.
    static inline std::atomic<bool> IsDebugLog{false};
    static inline bool IsDebug = false;

    /// The game configuration in use; replaced whole by a successful load, never changed in place.
    static inline std::shared_ptr<const ::Configurations> Configurations;

    /// The loaded profile; none before the load has one.
    static inline std::shared_ptr<UserData> UserProfile;

    /// Reads the user settings file.
    static void LoadSettings();
};

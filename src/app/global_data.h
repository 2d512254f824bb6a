/** @file global_data.h Process-wide state: debug flags now; the profile, configuration and settings join it. */
#pragma once

#include <atomic>

class GlobalData {
public:
    static inline bool ShowDebugMenu = false;
    /// Read by the in-game log from any thread.
    static inline std::atomic<bool> IsDebugLog{false};
    static inline bool IsDebug = false;

    /// Reads the user settings file.
    static void LoadSettings();
};

/** @file global_data.h Process-wide state (profile, configuration, user settings, debug flags) and its files. */
#pragma once

#include <atomic>
#include <memory>

class Configurations;
class GameSettings;

class GlobalData {
public:
    static inline bool ShowDebugMenu = false;
    /// Read by the in-game log from any thread.
    static inline std::atomic<bool> IsDebugLog{false};
    static inline bool IsDebug = false;

    /// The game configuration in use; replaced whole by a successful load, never changed in place.
    static inline std::shared_ptr<const ::Configurations> Configurations;
    /// The player's settings; made at start-up and never replaced, so holders may keep it.
    static inline std::shared_ptr<::GameSettings> GameSettings;

    /// Reads "settings" (defaults when it is missing or damaged, with an error event for the
    /// damage), picks the first quality level on a first start, and applies the settings.
    static void LoadSettings();
    /// Writes the settings as indented JSON, beside the old file and renamed into place.
    static void SaveSettings();

    /// Deletes every entry of the data folder but the damaged saves kept aside (".corrupt"),
    /// going on past one that cannot be deleted.
    static void ClearSaveFolder();
    /// Deletes the car picture cache folder.
    static void ClearAllCarCacheData();
};

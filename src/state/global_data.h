/** @file global_data.h Process-wide state (profile, configuration, user settings, debug flags) and its files. */
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/console.h"
#include "engine/routine.h"
#include "state/localizable_text.h"

class Configurations;
class GameSettings;
struct UserData;
namespace DataModel {
struct ProfileData;
}

class GlobalData {
public:
    static inline bool ShowDebugMenu = false;
    /// The in-game log's own flag, read from any thread.
    static inline std::atomic<bool>& IsDebugLog = Console::IsDebugLog;
    static inline bool IsDebug = false;

    /// The loaded profile; none until a load made one.
    static inline std::shared_ptr<::UserData> UserProfile;
    /// The loaded profile's player record; none while no profile (or no record) is loaded.
    static DataModel::ProfileData* Profile();
    /// The game configuration in use; replaced whole by a successful load, never changed in place.
    static inline std::shared_ptr<const ::Configurations> Configurations;
    /// The player's settings; made at start-up and never replaced, so holders may keep it.
    static inline std::shared_ptr<::GameSettings> GameSettings;

    /// Reads "settings" (defaults when it is missing or damaged, with an error event for the
    /// damage), picks the first quality level on a first start, and applies the settings.
    static void LoadSettings();
    /// Writes the settings as indented JSON, beside the old file and renamed into place.
    static void SaveSettings();

    /// Loads the built-in configuration unless one is loaded (or `forced`). False, with the
    /// configuration in use kept and the fault logged, when it cannot be read.
    static bool LoadConfigurations(bool forced, bool loadBuildIn);

    /// Reads the profile on a background worker and gives it in `result` (none when there is no
    /// readable one); the failures are logged as one error entry.
    static engine::Routine LoadProfileRoutine(std::shared_ptr<::UserData>& result);
    /// Reads "profile.save", or "profile.save.backup" when it is missing or damaged; appends the
    /// failures to `error`. When neither holds a profile, the damaged files are renamed aside
    /// (".corrupt") so that the next save cannot rotate them away. Any thread; never throws.
    static std::shared_ptr<::UserData> LoadProfile(std::string& error);
    /// Writes the profile beside the live file, flushed, then rotates by renaming: the live file
    /// becomes the backup, the new one the live file. A kill at any moment leaves the new or the
    /// previous profile readable. Any thread; the failure comes back to be localised on the main one.
    static std::optional<LocalizableText> SaveProfile(const std::shared_ptr<::UserData>& profile);
    /// The writing half of `SaveProfile`, for a document already serialised (on the main thread,
    /// so a worker never reads the live profile). Saves are written one at a time.
    static std::optional<LocalizableText> SaveProfileDocument(const std::string& document, const std::string& uid);

    /// Ends the name of a profile kept aside before the folder was cleared for another one.
    static constexpr const char* kReplacedSuffix = ".replaced";

    /// Files in the data folder that are no part of the game's save (the run's log, written while
    /// the folder is cleared): clearing keeps them.
    static inline std::vector<std::filesystem::path> keptOnClear;
    /// Deletes every entry of the data folder but the saves kept aside (".corrupt", ".replaced")
    /// and `keptOnClear`, going on past one that cannot be deleted.
    static void ClearSaveFolder();
    /// Deletes the car picture cache folder.
    static void ClearAllCarCacheData();
};

/** @file global_settings.cpp Local file paths and the check of the data folder. */
#include "state/global_settings.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "state/game_error_event.h"
#include "state/localization_manager.h"

namespace {

// Why the folder cannot hold the game's files, or empty.
std::string CheckDataFolder(const std::filesystem::path& folder) {
    // The checks run from the most basic to the most specific, and the first that fails gives the
    // reason shown to the user and the log.
    if (folder.empty()) return "no data folder is set";
    std::error_code ec;
    // A folder that already exists is no error here; missing parents are created as well.
    std::filesystem::create_directories(folder, ec);
    if (ec) return "it cannot be created: " + ec.message();
    if (!std::filesystem::is_directory(folder, ec)) return "it is not a folder";
    // Creating or renaming a file needs write permission on the folder, and reaching the entries
    // inside needs search permission, hence both flags.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::string("it cannot be written: ") + std::strerror(errno);
    return {};
}

}  // namespace

// Must run once the engine is current and before settings or profiles are loaded or saved, since
// those read the paths set here.
void GlobalSettings::Initialize() {
    const std::filesystem::path folder = engine::Engine::Current().paths().persistentDataPath;
    const auto under = [&](const char* name) { return (folder / name).string(); };
    PATH_SAVE_PROFILE = under("profile.save");
    PATH_SAVE_PROFILE_BACKUP = under("profile.save.backup");
    PATH_SETTINGS = under("settings");
    PATH_CONFIG_LOADED = under("config");
    PATH_CHAMPIONSHIP = under("championship");
    PATH_TOURNAMENT = under("tournament");
    PATH_CACHE_VISUAL = under("cacheV") + "/";

    // The paths stay set even when this check fails; savers consult `DataFolderError` before they
    // write.
    dataFolderError = CheckDataFolder(folder);
    if (dataFolderError.empty()) return;
    const std::string message = "[GlobalSettings] the data folder \"" + folder.string() + "\" cannot be used (" +
                                dataFolderError + "); the game runs without saving";
    // The engine's log always reaches the terminal; the in-game log may not record yet.
    engine::Log::Error(message);
    GameErrorEvent error(LocalizationManager::Get("error_save_file", {folder.string()}), message);
    EventManager::DispatchEvent(error);
}

float GlobalSettings::GetScreenRatio() {
    const auto& device = engine::Engine::Current().device();
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1. A height of zero falls back to the default, 1000 / 563.
    return device.screenHeight > 0 ? static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight)
                                   : SCREEN_RATIO_DEFAULT;
}

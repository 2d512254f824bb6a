/** @file global_settings.h The paths of every local file of the game, and a few fixed settings. */
#pragma once

#include <string>

class GlobalSettings {
public:
    static constexpr float SCREEN_WIDTH_DEFAULT = 1000;
    static constexpr float SCREEN_HEIGHT_DEFAULT = 563;
    static constexpr float SCREEN_RATIO_DEFAULT = SCREEN_WIDTH_DEFAULT / SCREEN_HEIGHT_DEFAULT;
    static constexpr const char* PATH_CONFIG_INBUILD = "Configs/Config";
    static constexpr int CHANGE_TIME_ZONE_INTERVAL = 20;

    // Under the persistent data folder; set by `Initialize`.
    static inline std::string PATH_SAVE_PROFILE;
    static inline std::string PATH_SAVE_PROFILE_BACKUP;
    static inline std::string PATH_SETTINGS;
    static inline std::string PATH_CONFIG_LOADED;
    static inline std::string PATH_CHAMPIONSHIP;
    static inline std::string PATH_TOURNAMENT;
    /// Ends with "/".
    static inline std::string PATH_CACHE_VISUAL;

    /// Sets the paths under the engine's persistent data folder and makes sure the folder can be
    /// written; when it cannot, says so (naming the folder) and the game runs without saving.
    static void Initialize();
    static float GetScreenRatio();

    /// Why the data folder cannot be used; empty when it can.
    static const std::string& DataFolderError() { return dataFolderError; }

private:
    static inline std::string dataFolderError;
};

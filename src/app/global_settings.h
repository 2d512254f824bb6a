/** @file global_settings.h The paths of every local file of the game. */
#pragma once

class GlobalSettings {
public:
    /// Sets the file paths under the persistent data folder.
    static void Initialize();
};

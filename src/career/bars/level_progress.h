/** @file level_progress.h The player's level and the progress within it, as both bars show them. */
#pragma once

struct UserData;

struct LevelProgress {
    int level = 0;
    /// 0 to 1; 1 at the last level, and when the next level needs no more experience.
    float progress = 0;
};

LevelProgress PlayerLevelProgress(UserData& profile);

/** @file splash_screen_type.h The kinds of full-screen loading overlay. */
#pragma once

#include <string>

enum class SplashScreenType {
    DEFAULT = 0,
    GAME_LOAD = 1,
    BLACK = 2,
    RACE_DRAG_SERIES = 3,
    RACE_DRIFT_SERIES = 4,
    RACE_CROWD_SERIES = 5,
    RACE_TIMETRIALS_SERIES = 6,
    RIVALS_LOAD = 7,
    CAR_SWITCH = 8,
    RACE_GHOSTRACE_SERIES = 9,
    RACE_DRAGNRACE_SERIES = 10,
    TOUR = 11,
};

/// The overlay's template, and whether it is loaded through the resource cache.
struct SplashScreenTemplate {
    std::string path;
    bool cached = false;
    /// The template carries a component set up with the show's data.
    bool takesData = false;
};

/// None (an empty path) for a value outside the list.
SplashScreenTemplate TemplateOf(SplashScreenType type);

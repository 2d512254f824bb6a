/** @file screen_type.h The names of the full screens. */
#pragma once

#include <string>

enum class ScreenType {
    TutorialFirstClaimCar = 0,
    Race = 1,
    RaceFreeRide = 2,
    Map = 3,
    MainMenuScreen = 4,
    ArenaDetails = 5,
    TourChaptersScreen = 6,
    TourMissionsScreen = 7,
    TourDetails = 8,
    TourCarListScreen = 9,
    Garage = 10,
    GarageArena = 11,
    GarageTour = 12,
    GarageWithCarlist = 13,
    CarLevelUp = 14,
    Style = 15,
    StyleParts = 16,
    StyleGlassPaint = 17,
    StyleWheels = 18,
    StyleWheelsPaints = 19,
    StyleDecals = 20,
    StyleBodyPaint = 21,
    StyleWheelsEditor = 22,
    ShowcaseLeaderboard = 23,
    Showcase = 24,
    CarClaim = 25,
    CarUpgradeCards = 26,
    CarUpgradeCardsTour = 27,
    DebugTrack = 28,
    Contracts = 29,
    Donuts = 30,
    Testdrive = 31,
    DriftTrains = 32,
    TimeTrials = 33,
    CrowdRaces = 34,
    DragRacers = 35,
    Benchmark = 36,
    BrakeMinigame = 37,
};

inline constexpr int kScreenTypeCount = 38;

/// The value's name ("Garage"); the number as text for a value outside the list.
std::string ToString(ScreenType type);

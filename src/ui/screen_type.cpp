/** @file screen_type.cpp Names of the screen types. */
#include "ui/screen_type.h"

#include <array>
#include <string_view>

namespace {
// Turns a screen type into its name by using the enumerator's number as a position in this table.
// The entries must therefore stay in the order of the enum: Garage is 10 and sits at position 10,
// the eleventh entry. A new type needs its enumerator, its name here and a higher kScreenTypeCount
// together. One name too many does not compile, but one too few does, and leaves an empty name at
// the end of the table.
constexpr std::array<std::string_view, kScreenTypeCount> kNames{"TutorialFirstClaimCar",
                                                                "Race",
                                                                "RaceFreeRide",
                                                                "Map",
                                                                "MainMenuScreen",
                                                                "ArenaDetails",
                                                                "TourChaptersScreen",
                                                                "TourMissionsScreen",
                                                                "TourDetails",
                                                                "TourCarListScreen",
                                                                "Garage",
                                                                "GarageArena",
                                                                "GarageTour",
                                                                "GarageWithCarlist",
                                                                "CarLevelUp",
                                                                "Style",
                                                                "StyleParts",
                                                                "StyleGlassPaint",
                                                                "StyleWheels",
                                                                "StyleWheelsPaints",
                                                                "StyleDecals",
                                                                "StyleBodyPaint",
                                                                "StyleWheelsEditor",
                                                                "ShowcaseLeaderboard",
                                                                "Showcase",
                                                                "CarClaim",
                                                                "CarUpgradeCards",
                                                                "CarUpgradeCardsTour",
                                                                "DebugTrack",
                                                                "Contracts",
                                                                "Donuts",
                                                                "Testdrive",
                                                                "DriftTrains",
                                                                "TimeTrials",
                                                                "CrowdRaces",
                                                                "DragRacers",
                                                                "Benchmark",
                                                                "BrakeMinigame"};
}  // namespace

// Returns a new string in both cases, so the caller owns the text and does not depend on the
// table.
std::string ToString(ScreenType type) {
    const int value = static_cast<int>(type);
    // Both bounds are needed because an enum class can hold any int through a cast, and the table
    // is indexed without a check of its own. For example, 37 gives "BrakeMinigame", while 38 and
    // -1 fall through and come back as "38" and "-1".
    if (value >= 0 && value < kScreenTypeCount)
        return std::string(kNames[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

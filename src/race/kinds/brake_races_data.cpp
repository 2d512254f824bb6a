/** @file brake_races_data.cpp The brake race settings' check. */
#include "race/kinds/brake_races_data.h"

#include <cmath>
#include <string>

#include "core/console.h"

// Returns a copy whose time limit can be used: zero, negative, infinite and NaN limits become
// kDefaultToWin, while id and isChallenge pass through unchanged.
BrakeRacesData BrakeRacesData::Checked() const {
    BrakeRacesData checked = *this;
    if (!(std::isfinite(toWin) && toWin > 0)) {
        Console::Error("[BrakeRacesData] challenge " + std::to_string(id) + " has the time limit " +
                       std::to_string(toWin) + "; it runs with " + std::to_string(static_cast<int>(kDefaultToWin)) + " s");
        checked.toWin = kDefaultToWin;
    }
    return checked;
}

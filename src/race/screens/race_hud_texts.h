/** @file race_hud_texts.h The HUD panels' texts and fractions: race times, time left, progress, goals. */
#pragma once

#include <string>

#include "race/race_goal.h"

namespace RaceHudTexts {

/// Seconds and milliseconds, "{0:00}.{1:000}", counting every second: 75.5 s reads "75.500"
/// (whole minutes are not dropped: that would show the player a wrong time).
std::string RaceTime(float seconds);
/// Minutes, seconds and hundredths, "{0:00}:{1:00}:{2:00}", of what is left (none below 0);
/// an hour or more shows total minutes.
std::string TimeLeft(float seconds);
/// How far t lies from s to f as a fraction; not clamped; 0 when s and f coincide.
float Fraction(float t, float s, float f);
/// The same in whole percent, truncated toward zero.
int Percent(float t, float s, float f);
/// Whole metres of a gap in centre-line time on a line of that length, without sign or unit.
std::string Metres(float gap, float distance);
/// A prize amount cut toward zero to two decimals, in its shortest form ("2.34", "3").
std::string TwoDecimals(float amount);
/// "{0:f2}" of a value.
std::string Fixed2(float value);

/// The regular HUD's goal status: the time left, "counter/target", the hits left, or nothing.
std::string GoalStatus(const RaceGoal& goal, int goalCounter, float trackTime);

/// The drift HUD's counter for a goal: none of it applies to a goal that is no drift goal.
struct DriftCounter {
    bool applies = false;
    int points = 0;
    int required = 0;
    /// The counter's share of its target, unclamped; a target of 0 counts as reached.
    float progress = 0;
};
struct DriftState {
    float driftingCounter = 0;  ///< drift points
    float metersContinuous = 0;
    float metersContinuousMax = 0;
    float metersTotal = 0;
    int zigZagCount = 0;
    int driftPointsNeed = 0;  ///< the race's drift points target
};
DriftCounter DriftGoal(const RaceGoal& goal, const DriftState& state, float centreDistance);

}  // namespace RaceHudTexts

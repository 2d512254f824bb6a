/** @file race_hud_texts.cpp Formatting the HUD's numbers. */
#include "race/screens/race_hud_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace RaceHudTexts {
namespace {

// Turns race numbers into HUD strings and goal counters, without keeping any state. Both time
// formats first pass through whole milliseconds, clamped at 0 and rounded once, so a carry reaches
// the seconds and minutes: 59.9996 s becomes 60000 ms, not 59 s and 1000 ms. The two goal
// functions switch on the goal type and read their targets from its numbered parameters, whose
// meaning depends on that type.
long long Milliseconds(float seconds) { return std::llround(std::max(0.0f, seconds) * 1000.0); }

std::string Two(long long v) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", v);
    return text;
}

}  // namespace

std::string RaceTime(float seconds) {
    const long long ms = Milliseconds(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld.%03lld", ms / 1000, ms % 1000);
    return text;
}

// The hundredths are cut, not rounded, so they cannot reach 100. 75.5 s is 75500 ms and reads
// "01:15:50".
std::string TimeLeft(float seconds) {
    const long long ms = Milliseconds(seconds);
    return Two(ms / 60000) + ":" + Two(ms / 1000 % 60) + ":" + Two(ms % 1000 / 10);
}

float Fraction(float t, float s, float f) { return f == s ? 0.0f : (t - s) / (f - s); }

// Multiplies before dividing and truncates last, so 100 appears only once t has reached f. With t
// = 30, s = 10 and f = 50 the result is 20 * 100 / 40 = 50.
int Percent(float t, float s, float f) { return f == s ? 0 : static_cast<int>(std::trunc((t - s) * 100 / (f - s))); }

// The sign is dropped after truncation: a gap of -0.25 on a line of 1001 gives -250.25 and reads
// "250".
std::string Metres(float gap, float distance) {
    return std::to_string(std::llabs(static_cast<long long>(std::trunc(gap * distance))));
}

std::string TwoDecimals(float amount) {
    const float cut = std::trunc(amount * 100) / 100;
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, cut);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

std::string Fixed2(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string GoalStatus(const RaceGoal& goal, int goalCounter, float trackTime) {
    auto ofTarget = [&](int index) {
        const int target = goal.GetParameterAsInt(index);
        // The counter is capped for display, so 12 of 10 reads "10/10".
        return std::to_string(std::min(goalCounter, target)) + "/" + std::to_string(target);
    };
    switch (goal.Type) {
        case RaceGoalType::TimeLimit:
            return TimeLeft(goal.GetParameterAsFloat(0) - trackTime);
        case RaceGoalType::SlalomScore:
        case RaceGoalType::CheckpointsStatic:
        case RaceGoalType::DestroyRivals:
            return ofTarget(0);
        case RaceGoalType::CheckpointsDynamic:
            // This goal type keeps its target in parameter 1, unlike the others here.
            return ofTarget(1);
        case RaceGoalType::LimitDamage:
            return std::to_string(std::max(0, goal.GetParameterAsInt(0) - goalCounter));
        default:
            return {};
    }
}

// For goals in metres, parameter 0 is a percentage of the centre line: 20 on a 1500 m line asks
// for 300 m.
DriftCounter DriftGoal(const RaceGoal& goal, const DriftState& state, float centreDistance) {
    DriftCounter c;
    auto share = [](float value, float target) { return target > 0 ? value / target : 1.0f; };
    switch (goal.Type) {
        case RaceGoalType::DriftPoints:
            c = {true, static_cast<int>(std::floor(state.driftingCounter)), state.driftPointsNeed, 0};
            // Set in a second step because it is computed from the points and target just stored.
            c.progress = share(static_cast<float>(c.points), static_cast<float>(c.required));
            break;
        case RaceGoalType::DriftMetersContinuous: {
            const float target = centreDistance * goal.GetParameterAsInt(0) / 100;
            c = {true, static_cast<int>(std::floor(state.metersContinuous)), static_cast<int>(std::floor(target)), 0};
            // Uses the unfloored values, so the bar moves between whole metres: 150.5 of 300 shows
            // 150 points, but a progress of about 0.502.
            c.progress = share(state.metersContinuous, target);
            break;
        }
        case RaceGoalType::DriftZigZag: {
            const int target = goal.GetParameterAsInt(0);
            c = {true, state.zigZagCount, target, share(static_cast<float>(state.zigZagCount), static_cast<float>(target))};
            break;
        }
        case RaceGoalType::DriftMetersTotal: {
            const float target = centreDistance * goal.GetParameterAsInt(0) / 100;
            c = {true, static_cast<int>(std::floor(state.metersTotal)), static_cast<int>(std::floor(target)), 0};
            c.progress = share(state.metersTotal, target);
            break;
        }
        default:
            break;
    }
    return c;
}

}  // namespace RaceHudTexts

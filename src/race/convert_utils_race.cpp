/** @file convert_utils_race.cpp Race goal texts and loading tips. */
#include "race/convert_utils_race.h"

#include <cmath>

#include "engine/random.h"
#include "state/localization_manager.h"

namespace ConvertUtils {

namespace {

// Maps a race goal to the localisation keys for its title, description and progress line, and
// picks a random loading tip. TextsOf is the one table behind the three goal functions, so a new
// goal type needs its case only there. The title and description are looked up here, while the
// progress key is handed back for the caller to look up. Nothing is stored between calls.
struct GoalTexts {
    const char* text;
    const char* description;  // "-" is shown as it is
    const char* progress;
    // True when the title text takes the goal's parameter 0 as its argument; with false the
    // parameter is never read.
    bool withParameter;
};

GoalTexts TextsOf(RaceGoalType type) {
    switch (type) {
        case RaceGoalType::TimeLimit:
            return {"race_goal_in_time", "race_goal_in_time_desc", "race_goal_in_time_progress", true};
        case RaceGoalType::SlalomScore: return {"race_goal_slalom", "-", "race_goal_slalom_progress", false};
        case RaceGoalType::CheckpointsDynamic:
        case RaceGoalType::CheckpointsStatic:
            return {"race_goal_checkpoints", "-", "race_goal_checkpoints_progress", false};
        case RaceGoalType::LimitDamage: return {"race_goal_damage", "-", "race_goal_damage_progress", false};
        case RaceGoalType::DestroyRivals:
            return {"race_goal_destroy_rivals", "-", "race_goal_destroy_rivals_progress", false};
        case RaceGoalType::Parrot: return {"race_goal_parrot", "-", "race_goal_parrot_progress", false};
        case RaceGoalType::DriftPoints:
            return {"race_goal_drift", "race_goal_drift_desc", "race_goal_drift_progress", true};
        case RaceGoalType::DriftMetersContinuous:
            return {"race_goal_drift_meters_cont", "race_goal_drift_meters_cont_desc",
                    "race_goal_drift_meters_cont_progress", true};
        case RaceGoalType::DriftZigZag:
            return {"race_goal_drift_zig_zag", "race_goal_drift_zig_zag_desc", "race_goal_drift_zig_zag_progress",
                    true};
        case RaceGoalType::DriftMetersTotal:
            return {"race_goal_drift_meters_total", "race_goal_drift_meters_total_desc",
                    "race_goal_drift_meters_total_progress", true};
        // A type without a case of its own is shown as a finish-first race, so a new goal type
        // gets wrong texts rather than an error until it is added above.
        default:
            return {"race_goal_finish_first", "race_goal_finish_first_desc", "race_goal_finish_first_progress",
                    false};
    }
}

std::string FormatNumber(float value) {
    // Shown as it stands, without trailing zeros.
    std::string text = std::to_string(value);
    // std::to_string writes six decimals, so 12.5 arrives as "12.500000" and leaves as "12.5", and
    // 300 loses its bare point as well. Without the check for a point, zeros that belong to a
    // whole number would be stripped.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

// A time limit is rounded to a whole number, 59.7 giving "60". Other goals print parameter 0 by
// the type it holds: an integer as it is, a float through FormatNumber, a text untouched.
std::string FormatParameter(const RaceGoal& goal) {
    // The time limit may be stored as a float (time trial, time prize) or an integer (goal parser).
    if (goal.Type == RaceGoalType::TimeLimit)
        return std::to_string(static_cast<long long>(std::nearbyint(goal.GetParameterAsFloat(0))));
    const RaceGoalParameter p = goal.GetParameter(0);
    if (const int* i = std::get_if<int>(&p.value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&p.value)) return FormatNumber(*f);
    return std::get<std::string>(p.value);
}

}  // namespace

// The upper bound of the draw is exclusive, so a sixth tip needs 7 here.
std::string GetRaceTip() { return LocalizationManager::Get("tip_" + std::to_string(engine::Random::Range(1, 6))); }

std::string ToLocalizationGoalType(const RaceGoal& goal) {
    const GoalTexts texts = TextsOf(goal.Type);
    if (!texts.withParameter) return LocalizationManager::Get(texts.text);
    return LocalizationManager::Get(texts.text, {FormatParameter(goal)});
}

std::string ToLocalizationDescription(RaceGoalType type) {
    const GoalTexts texts = TextsOf(type);
    // The string_view compares characters; comparing the two pointers would not be reliable.
    if (std::string_view(texts.description) == "-") return "-";
    std::string text = LocalizationManager::Get(texts.description);
    const int value = static_cast<int>(type);
    // Only the time limit and types numbered outside 1 to 11 can have their text replaced, and
    // only when the localised text contains that exact upper-case word.
    if ((value < 1 || value > 11) || type == RaceGoalType::TimeLimit) {
        if (text.find("НИТРЫ") != std::string::npos)
            return "ИЗБЕГАЙ СТОЛКНОВЕНИЙ. ДРИФТУЙ И ПРЫГАЙ ДЛЯ НИТРО. ВКЛЮЧАЙ НИТРО ДЛЯ ПРЕКРАЩЕНИЯ ДРИФТА.";
    }
    return text;
}

std::string ToLocalizationProgressKey(RaceGoalType type) { return TextsOf(type).progress; }

}  // namespace ConvertUtils

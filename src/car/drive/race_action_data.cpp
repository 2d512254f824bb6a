/** @file race_action_data.cpp Reading, writing and playing replays. */
#include "car/drive/race_action_data.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace RaceReplayFile {

// Turns replay text into a list of actions and back, and plays such a list against the car's
// progress. Bad text gives an empty list and bad entries are skipped and counted, so one log line
// covers them all. `RaceReplayCursor` keeps the list and the index of the next action, which moves
// forward until `Reset` or `Load`.
std::vector<RaceActionData> Parse(std::string_view text, const std::string& file) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        engine::Log::Error("[RaceReplay] Replay '" + file + "' is not a JSON list of {\"Action\", \"Time\"}; it is ignored.");
        return {};
    }
    std::vector<RaceActionData> actions;
    std::size_t dropped = 0;
    for (const auto& entry : document) {
        const auto action = entry.is_object() ? entry.find("Action") : entry.end();
        const auto time = entry.is_object() ? entry.find("Time") : entry.end();
        if (!entry.is_object() || action == entry.end() || time == entry.end() || !action->is_number_integer() ||
            !time->is_number()) {
            ++dropped;
            continue;
        }
        const auto code = action->get<long long>();
        const double at = time->get<double>();
        // The code is checked as a wide integer before the enum cast, and the 1e30 bound keeps the
        // time within what a float can hold.
        if (code < 0 || code > 6 || !std::isfinite(at) || std::fabs(at) > 1e30) {
            ++dropped;
            continue;
        }
        actions.push_back({static_cast<CarAction>(code), static_cast<float>(at)});
    }
    if (dropped > 0)
        engine::Log::Error("[RaceReplay] Replay '" + file + "': " + std::to_string(dropped) +
                           " entries are not {\"Action\": 0 to 6, \"Time\": a number} and were dropped.");
    return actions;
}

std::string Write(const std::vector<RaceActionData>& actions) {
    nlohmann::json list = nlohmann::json::array();
    for (const RaceActionData& a : actions) list.push_back({{"Action", static_cast<int>(a.Action)}, {"Time", a.Time}});
    return list.dump();
}

}  // namespace RaceReplayFile

void RaceReplayCursor::Load(std::vector<RaceActionData> actions) {
    actions_ = std::move(actions);
    next_ = 0;
}

// Stops at the first action not yet due: with times 1, 5, 3, a progress of 3 returns only the
// first, and 5 returns the other two together.
std::vector<CarAction> RaceReplayCursor::Advance(float progress) {
    std::vector<CarAction> due;
    while (next_ < actions_.size() && progress >= actions_[next_].Time) due.push_back(actions_[next_++].Action);
    return due;
}

/** @file replay_utils.cpp The replays named by the configuration's race rows and the tutorial. */
#include "race/generation/replay_utils.h"

#include <algorithm>
#include <utility>

#include "config/configurations.h"
#include "config/text_parse.h"

namespace ReplayUtils {

// Passes each name through one local helper that skips empty strings and names already held, so
// the tutorial's replay comes first and career, tour and monoseries rows follow in table order.
// The helper copies what it keeps, so the result does not depend on `configs` afterwards. A replay
// shared by a career row and a tour row appears once, at its career place.
std::vector<std::string> NamedReplays(const Configurations& configs) {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    add(std::string(kTutorialReplay));
    for (const CareerConfig& row : configs.Career)
        for (const RivalConfig& rival : row.GetAllRivalsConfig()) add(rival.replay);
    for (const TourConfig& row : configs.Tour) {
        const std::pair<const std::string&, const std::string&> rivals[] = {
            {row.rival1, row.rival1Replay}, {row.rival2, row.rival2Replay}, {row.rival3, row.rival3Replay}};
        for (const auto& [bot, replay] : rivals)
            if (!ConfigText::Trim(bot).empty() && replay != "auto") add(replay);
    }
    for (const MonoSeriesConfig& row : configs.MonoSeries)
        for (const std::string& replay : row.rivalReplay) add(replay);
    return names;
}

}  // namespace ReplayUtils

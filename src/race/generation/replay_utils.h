/** @file replay_utils.h The bot and ghost replays the game asks for by name, so the build can record each. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Configurations;

namespace ReplayUtils {

/// The replay of the player's ghost in the tutorial race.
inline constexpr std::string_view kTutorialReplay = "lane_3_tutorial";

/// Every replay the configuration's race rows and the tutorial name, each once, in the order met;
/// a rival slot without a bot, or a tour rival driven by the automatic driver ("auto"), names none.
std::vector<std::string> NamedReplays(const Configurations& configs);

}  // namespace ReplayUtils

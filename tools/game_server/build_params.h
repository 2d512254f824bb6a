/** @file build_params.h The game parameters this build's game needs to play online. */
#pragma once

#include <map>
#include <string>

namespace game_server {

/// "game_version" 0, and the build's own built-in configuration as the game downloads it:
/// "config_1" (its enciphered Base64 text, as built), "config_version_1" (the document's
/// "configurationVersion", 1 when it has none) and "config_key_1" (the pass phrase it is
/// enciphered with). Without a readable built-in configuration, only "game_version" and a
/// reason in `error`.
std::map<std::string, std::string> BuildParams(std::string& error);

}  // namespace game_server

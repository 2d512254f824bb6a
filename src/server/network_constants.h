/** @file network_constants.h Answer statuses and the names of game parameters and slots on the game server. */
#pragma once

#include <cstdint>

namespace NetworkConstants {

inline constexpr std::int64_t RESPONSE_STATUS_OK = 0;
inline constexpr std::int64_t RESPONSE_STATUS_ERROR = 1;
inline constexpr std::int64_t RESPONSE_STATUS_PLAYER_ID_NOT_FOUND = 2;

// "{0}" is replaced by the API version.
inline constexpr const char* PARAM_CONFIG_VERSION = "config_version_{0}";
inline constexpr const char* PARAM_GAME_VERSION = "game_version";
inline constexpr const char* PARAM_CONFIG_KEY = "config_key_{0}";
inline constexpr const char* PARAM_CONFIG = "config_{0}";
inline constexpr const char* PLAYER_PARAM_SAVE = "save_data";

}  // namespace NetworkConstants

/** @file race_member_type.h Whether a race member is the player or a bot. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

enum class RaceMemberType { Player = 0, Bot = 1 };

inline constexpr std::array<std::pair<RaceMemberType, std::string_view>, 2> kRaceMemberTypeNames{{
    {RaceMemberType::Player, "Player"}, {RaceMemberType::Bot, "Bot"}}};

/** @file donuts_challenge_data.h The record a donuts challenge opens the donuts screen with.
 */
#pragma once

#include <optional>

#include "garage/screens/donuts_data.h"

struct ChallengeConfig;

namespace DonutsChallengeData {

/// A challenge row's record: the one-point game for "donuts", the two-point for "eight" (none for
/// any other kind); `toWin` its goal (the number after the colon) truncated, the default kept
/// and logged when the goal does not read.
std::optional<DonutsData> FromChallenge(const ChallengeConfig& challenge);

}  // namespace DonutsChallengeData

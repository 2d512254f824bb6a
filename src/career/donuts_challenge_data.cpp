/** @file donuts_challenge_data.cpp Reading a donuts challenge's kind and goal. */
#include "career/donuts_challenge_data.h"

#include <string>
#include <string_view>

#include "config/event_records.h"
#include "config/text_parse.h"
#include "core/console.h"

namespace DonutsChallengeData {

namespace {

// The text of `challengeType` before its first colon. Without a colon `find` gives npos and
// `substr` keeps the whole text, so "donuts" and "donuts:5" both read as "donuts". The view points
// into the challenge's own string and must not outlive it.
std::string_view Kind(const ChallengeConfig& challenge) {
    return std::string_view(challenge.challengeType).substr(0, challenge.challengeType.find(':'));
}

}  // namespace

std::optional<DonutsData> FromChallenge(const ChallengeConfig& challenge) {
    const std::string_view kind = Kind(challenge);
    if (kind != "donuts" && kind != "eight") return std::nullopt;
    DonutsData data;
    data.id = challenge.id;
    data.type = kind == "eight" ? DonutsType::TwoPoints : DonutsType::OnePoint;
    data.startMinigameNow = true;
    data.isChallenge = true;
    const auto colon = challenge.challengeType.find(':');
    const auto goal =
        colon == std::string::npos
            ? std::nullopt
            : ConfigText::ParseFloat(std::string_view(challenge.challengeType).substr(colon + 1));
    // The range keeps the cast to int defined, as both bounds fit an int. A NaN fails the
    // comparisons too and ends in the warning. The cast drops the fraction: a goal of 7.9 becomes
    // 7.
    if (goal && *goal > -2.0e9f && *goal < 2.0e9f) {
        data.toWin = static_cast<int>(*goal);
    } else {
        Console::Warning("[DonutsChallengeData] challenge " + std::to_string(challenge.id) +
                         " has no goal in '" + challenge.challengeType +
                         "': " + std::to_string(data.toWin) + " donuts");
    }
    return DonutsData::Checked(data);
}

}  // namespace DonutsChallengeData

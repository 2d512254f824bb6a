/** @file log_app_event_type.cpp Member names of the analytics event kinds. */
#include "services/log_app_event_type.h"

#include <array>

namespace {
constexpr std::array<const char*, 37> kNames = {
    "Init",          "CarClaim",          "CarEvolution",         "Race",
    "Tournament",    "Monoseries",        "Pvp",                  "RaceLeagueCupsZero",
    "DoubleRewardOffer", "DoubleRewardWatch", "DoubleRewardGet",  "LevelUp",
    "NewSave",       "Player",            "GoldClaim",            "GoldUse",
    "KeyClaim",      "KeyUse",            "Crate",                "CrateOpen",
    "Offer",         "SeasonRewardClaim", "LotteryClaim",         "QuestCompleted",
    "Tutorial",      "TutorialRace",      "Error",                "NetworkOk",
    "NetworkError",  "UnhandledError",    "ShowRewardedVideo",    "InterstitialAdsStart",
    "InterstitialAdsEnd", "Purchase",     "Advertising",          "Interview",
    "TestEvent"};
}  // namespace

std::string ToString(LogAppEventType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

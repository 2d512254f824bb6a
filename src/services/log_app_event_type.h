/** @file log_app_event_type.h Kinds of analytics events, numbered as the outside services know them. */
#pragma once

#include <string>

enum class LogAppEventType {
    Init = 0,
    CarClaim = 1,
    CarEvolution = 2,
    Race = 3,
    Tournament = 4,
    Monoseries = 5,
    Pvp = 6,
    RaceLeagueCupsZero = 7,
    DoubleRewardOffer = 8,
    DoubleRewardWatch = 9,
    DoubleRewardGet = 10,
    LevelUp = 11,
    NewSave = 12,
    Player = 13,
    GoldClaim = 14,
    GoldUse = 15,
    KeyClaim = 16,
    KeyUse = 17,
    Crate = 18,
    CrateOpen = 19,
    Offer = 20,
    SeasonRewardClaim = 21,
    LotteryClaim = 22,
    QuestCompleted = 23,
    Tutorial = 24,
    TutorialRace = 25,
    Error = 26,
    NetworkOk = 27,
    NetworkError = 28,
    UnhandledError = 29,
    ShowRewardedVideo = 30,
    InterstitialAdsStart = 31,
    InterstitialAdsEnd = 32,
    Purchase = 33,
    Advertising = 34,
    Interview = 35,
    TestEvent = 36,
};

/// The member's name ("CrateOpen"); the number for a value without one.
std::string ToString(LogAppEventType type);

/** @file log_app_event_type.h Kinds of analytics events, numbered as the outside services know them. */
#pragma once

enum class LogAppEventType {
    Init = 0,
    CarClaim = 1,
    Race = 3,
    Tournament = 4,
    Monoseries = 5,
    NewSave = 12,
    Player = 13,
    GoldClaim = 14,
    GoldUse = 15,
    KeyClaim = 16,
    KeyUse = 17,
    Tutorial = 24,
    TutorialRace = 25,
    Error = 26,
    NetworkOk = 27,
    NetworkError = 28,
    UnhandledError = 29,
    Interview = 35,
};

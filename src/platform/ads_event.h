/** @file ads_event.h The advertisement request "Ads" and its answer "AdsCallback". */
#pragma once

#include "core/event.h"

enum class AdsTypes { Interstitial = 0, RewardedVideo = 1, Banner = 2 };

enum class AdsPlacementTypes { Interstitial = 0, DoubleLeaguePoints = 1, RetryRace = 2, AutopilotTicket = 3 };

enum class SourceAdvertisingInitiationType { RaceScreen = 0 };

/// `Complete` is the only success; 1 to 7 are the service's errors; `Dismissed` the player's own
/// close before the end.
enum class AdsCallbackEventType {
    Complete = 0,
    NotInitialized = 1,
    NotLoaded = 2,
    NoFill = 3,
    NetworkError = 4,
    InternalError = 5,
    ShowFailed = 6,
    Expired = 7,
    Dismissed = 8,
};

class AdsEvent : public Events::Event {
public:
    static constexpr const char* ID = "Ads";
    AdsEvent(AdsTypes type, AdsPlacementTypes placement, SourceAdvertisingInitiationType source)
        : Event(ID), Type(type), Placement(placement), Source(source) {}
    AdsTypes Type;
    AdsPlacementTypes Placement;
    SourceAdvertisingInitiationType Source;
};

class AdsCallbackEvent : public Events::Event {
public:
    static constexpr const char* ID = "AdsCallback";
    AdsCallbackEvent(AdsCallbackEventType callbackType, AdsTypes type, AdsPlacementTypes placement,
                     SourceAdvertisingInitiationType source)
        : Event(ID), CallbackType(callbackType), Type(type), Placement(placement), Source(source) {}
    AdsCallbackEventType CallbackType;
    AdsTypes Type;
    AdsPlacementTypes Placement;
    SourceAdvertisingInitiationType Source;
};

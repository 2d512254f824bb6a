/** @file ads_event.h The advertisement request "Ads" and its answer "AdsCallback". */
#pragma once

#include "core/event.h"

enum class AdsTypes { Interstitial = 0, RewardedVideo = 1 };

// The values run from 0 to 11 without a gap because `AdsPlacementTypeName` uses them as table
// indexes. A new placement needs its name at the same position there.
enum class AdsPlacementTypes {
    Test = 0,
    AutopilotTicket = 1,
    DoubleCrate = 2,
    MarketFree = 3,
    ExtraCrads = 4,
    AdsQuest = 5,
    ChangeTask = 6,
    SkipTask = 7,
    DoubleLeaguePoints = 8,
    RetryRace = 9,
    Interstitial = 10,
    Undefined = 11,
};

// Tells from where the advertisement was started, apart from the placement, which tells what it is
// for.
enum class SourceAdvertisingInitiationType { Undefined = 0, MainScreen = 1, RaceScreen = 2, Market = 3 };

/// `Complete` is the only success; 1 to 7 are the service's errors; `Dismissed` the player's own
/// close before the end.
enum class AdsCallbackEventType {
    Complete = 0,
    ErrorAdNotInitizlized = 1,
    ErrorAdNotAvailable = 2,
    ErrorPlayVideo = 3,
    ErrorRequestFail = 4,
    ErrorNativeException = 5,
    ErrorUnknown = 6,
    ErrorCache = 7,
    Dismissed = 8,
};

/// The names the log writes for these values.
const char* AdsCallbackEventTypeName(AdsCallbackEventType type);
const char* AdsTypeName(AdsTypes type);
const char* AdsPlacementTypeName(AdsPlacementTypes type);
const char* SourceAdvertisingInitiationTypeName(SourceAdvertisingInitiationType type);

// The request holds plain values fixed by its constructor's arguments; the base event receives
// `ID`, the name under which listeners register.
class AdsEvent : public Events::Event {
public:
    static constexpr const char* ID = "Ads";
    AdsEvent(AdsTypes type, AdsPlacementTypes placement, SourceAdvertisingInitiationType source)
        : Event(ID), Type(type), Placement(placement), Source(source) {}
    AdsTypes Type;
    AdsPlacementTypes Placement;
    SourceAdvertisingInitiationType Source;
};

// The answer carries the outcome together with the same three values as a request. There is no
// request number, so two requests with equal values cannot be told apart by their answers.
class AdsCallbackEvent : public Events::Event {
public:
    static constexpr const char* ID = "AdsCallback";
    AdsCallbackEvent(AdsCallbackEventType callbackType, AdsTypes type, AdsPlacementTypes placement,
                     SourceAdvertisingInitiationType source)
        : Event(ID), CallbackType(callbackType), Type(type), Placement(placement), Source(source) {}
    // Compare with `Complete` by name: it is 0, so a plain truth test would take success for
    // false.
    AdsCallbackEventType CallbackType;
    AdsTypes Type;
    AdsPlacementTypes Placement;
    SourceAdvertisingInitiationType Source;
};

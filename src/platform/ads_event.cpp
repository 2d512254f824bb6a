/** @file ads_event.cpp The log names of the advertisement values. */
#include "platform/ads_event.h"

#include <cstddef>
#include <iterator>

// The switch has no `default`, which lets a compiler with the usual warnings point out an
// enumerator left without a name. The names repeat the enumerators' spelling letter for letter.
const char* AdsCallbackEventTypeName(AdsCallbackEventType type) {
    switch (type) {
        case AdsCallbackEventType::Complete: return "Complete";
        case AdsCallbackEventType::ErrorAdNotInitizlized: return "ErrorAdNotInitizlized";
        case AdsCallbackEventType::ErrorAdNotAvailable: return "ErrorAdNotAvailable";
        case AdsCallbackEventType::ErrorPlayVideo: return "ErrorPlayVideo";
        case AdsCallbackEventType::ErrorRequestFail: return "ErrorRequestFail";
        case AdsCallbackEventType::ErrorNativeException: return "ErrorNativeException";
        case AdsCallbackEventType::ErrorUnknown: return "ErrorUnknown";
        case AdsCallbackEventType::ErrorCache: return "ErrorCache";
        case AdsCallbackEventType::Dismissed: return "Dismissed";
    }
    // Reached only by a number outside the enumeration, cast to the type.
    return "Unknown";
}

const char* AdsTypeName(AdsTypes type) {
    switch (type) {
        case AdsTypes::Interstitial: return "Interstitial";
        case AdsTypes::RewardedVideo: return "RewardedVideo";
    }
    return "Unknown";
}

// Looks the name up by the enumerator's number, so the table must keep the order of
// `AdsPlacementTypes`: `MarketFree` is 3 and finds the fourth entry.
const char* AdsPlacementTypeName(AdsPlacementTypes type) {
    static constexpr const char* kNames[] = {"Test",          "AutopilotTicket", "DoubleCrate", "MarketFree",
                                             "ExtraCrads",    "AdsQuest",        "ChangeTask",  "SkipTask",
                                             "DoubleLeaguePoints", "RetryRace",  "Interstitial", "Undefined"};
    // The unsigned cast turns a negative value into a huge one, so the single comparison below
    // covers both ends: -1 and 12 both give "Unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

// "Undefined" is the name of a real value, 0, while "Unknown" marks a number that has no
// enumerator.
const char* SourceAdvertisingInitiationTypeName(SourceAdvertisingInitiationType type) {
    switch (type) {
        case SourceAdvertisingInitiationType::Undefined: return "Undefined";
        case SourceAdvertisingInitiationType::MainScreen: return "MainScreen";
        case SourceAdvertisingInitiationType::RaceScreen: return "RaceScreen";
        case SourceAdvertisingInitiationType::Market: return "Market";
    }
    return "Unknown";
}

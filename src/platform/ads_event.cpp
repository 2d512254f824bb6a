/** @file ads_event.cpp The log names of the advertisement values. */
#include "platform/ads_event.h"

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
    return "Unknown";
}

const char* AdsTypeName(AdsTypes type) {
    switch (type) {
        case AdsTypes::Interstitial: return "Interstitial";
        case AdsTypes::RewardedVideo: return "RewardedVideo";
        case AdsTypes::Banner: return "Banner";
    }
    return "Unknown";
}

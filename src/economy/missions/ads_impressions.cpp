/** @file ads_impressions.cpp Counting a completed rewarded video. */
#include "economy/missions/ads_impressions.h"

#include "core/event_manager.h"
#include "services/log_app_basic_event.h"

namespace AdsImpressions {

// Adds a finished video to the feature's and the day's counters, then reports it with its source
// as text; a source without a name of its own reads "Undefined".
const char* SourceName(SourceAdvertisingInitiationType source) {
    switch (source) {
        case SourceAdvertisingInitiationType::MainScreen: return "MainScreen";
        case SourceAdvertisingInitiationType::RaceScreen: return "RaceScreen";
        case SourceAdvertisingInitiationType::Market: return "Market";
        case SourceAdvertisingInitiationType::Undefined: break;
    }
    return "Undefined";
}

void CountCompleted(DataModel::ProfileData& profile, int& featureCounter, SourceAdvertisingInitiationType source) {
    // Both counters rise before the event is built, so it carries the new total: the fifth video
    // of the day reports 5, not 4.
    ++featureCounter;
    ++profile.DailyAdImpressionsCounter;
    LogAppBasicEvent log(LogAppEventType::Advertising, std::nullopt, {},
                         {{"Counter", profile.DailyAdImpressionsCounter}, {"Placement", SourceName(source)}});
    EventManager::DispatchEvent(log);
}

}  // namespace AdsImpressions

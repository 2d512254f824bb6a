/** @file ads_impressions.h A rewarded video watched to its end, as every feature counts it. */
#pragma once

#include "profile/profile_data.h"
#include "platform/ads_event.h"

namespace AdsImpressions {

/// Adds 1 to the feature's own counter and to `DailyAdImpressionsCounter`, and reports
/// `Advertising` with the day's count and the source's name.
void CountCompleted(DataModel::ProfileData& profile, int& featureCounter, SourceAdvertisingInitiationType source);

const char* SourceName(SourceAdvertisingInitiationType source);

}  // namespace AdsImpressions

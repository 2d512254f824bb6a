/** @file crate_data.cpp Field lists of the crate records; "IsOpen" follows the fields it governs. */
#include "profile/crate_data.h"

namespace DataModel {

template <class V>
static void Fields(V& v, CrateCrownData& r) {
    v("LastOpenTime", r.LastOpenTime);
    v("LeagueRatingPoints", r.LeagueRatingPoints);
    v("IsConsumed", r.IsConsumed);
}

template <class V>
static void Fields(V& v, CrateSlotData& r) {
    v("Id", r.Id);
    v("StartTime", r.StartTime);
    v("IsProcess", r.IsProcess);
    v("slotIndex", r.slotIndex);
    // Read after "IsProcess" whatever the document's order, so an open slot never reads as opening.
    v.Property("IsOpen", r, &CrateSlotData::IsOpen, &CrateSlotData::SetIsOpen);
}

template <class V>
static void Fields(V& v, CrateStaticSlotData& r) {
    v("crateType", r.crateType);
    v("cups", r.cups);
    v("cupsToOpen", r.cupsToOpen);
    v("isDiscount", r.isDiscount);
    v("startDiscount", r.startDiscount);
}

template <class V>
static void Fields(V& v, CrateQuestData& r) {
    v("Id", r.Id);
    v("Progress", r.Progress);
}

template <class V>
static void Fields(V& v, CrateQuestStateData& r) {
    v("Quests", r.Quests);
    v("QuestNextIndex", r.QuestNextIndex);
    v("Progress", r.Progress);
    v("Counter", r.Counter);
}

NIGHTLANE_JSON_RECORD(CrateCrownData)
NIGHTLANE_JSON_RECORD(CrateSlotData)
NIGHTLANE_JSON_RECORD(CrateStaticSlotData)
NIGHTLANE_JSON_RECORD(CrateQuestData)
NIGHTLANE_JSON_RECORD(CrateQuestStateData)

}  // namespace DataModel

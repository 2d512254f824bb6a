/** @file economy_data.cpp Field lists of the economy records. */
#include "profile/economy_data.h"

namespace DataModel {

// Lists the JSON keys of the economy records, one `Fields` template for each record. A list hands
// key and member to the visitor in the order written, and the NIGHTLANE_JSON_RECORD lines at the
// end name the same records. A member left out of its list would not reach the visitor at all.
template <class V>
static void Fields(V& v, BoosterData& r) {
    v("Id", r.Id);
    v("Started", r.Started);
    v("LastUpdate", r.LastUpdate);
    v("UsedInDay", r.UsedInDay);
}

template <class V>
static void Fields(V& v, ContractData& r) {
    // Keys here mix lower and upper case, as the members do. The text is the name in the JSON, so
    // evening out the case would change the stored form.
    v("contractId", r.contractId);
    v("StartedTime", r.StartedTime);
    v("LastUpdateTime", r.LastUpdateTime);
    v("carIds", r.carIds);
    v("sum", r.sum);
}

template <class V>
static void Fields(V& v, DailyRewardData& r) {
    v("ReceivedCount", r.ReceivedCount);
    v("ReceivedTime", r.ReceivedTime);
}

// The required rating and the reward are kept with the task itself, while a slot task keeps only
// its id, time, cars and consumed flag.
template <class V>
static void Fields(V& v, TimeTasksData& r) {
    v("ResourceId", r.ResourceId);
    v("RequiredCog", r.RequiredCog);
    v("Reward", r.Reward);
    v("Updated", r.Updated);
    v("Cars", r.Cars);
    v("IsConsumed", r.IsConsumed);
}

template <class V>
static void Fields(V& v, TimeSlotsTasksData& r) {
    v("Id", r.Id);
    v("Updated", r.Updated);
    // The optional itself is passed, not its contents, so the visitor can tell an unset list from
    // an empty one.
    v("Cars", r.Cars);
    v("IsConsumed", r.IsConsumed);
}

template <class V>
static void Fields(V& v, BankSpecialOfferData& r) {
    v("Id", r.Id);
    v("IsClaimed", r.IsClaimed);
    v("IsExpirable", r.IsExpirable);
    v("Expires", r.Expires);
    v("IsChecked", r.IsChecked);
    v("IsCheckedOnMap", r.IsCheckedOnMap);
}

template <class V>
static void Fields(V& v, BankData& r) {
    v("SubscriptionActivated", r.SubscriptionActivated);
    v("SubscriptionClaimed", r.SubscriptionClaimed);
    // The elements are records with their own list above; this line names only the key that holds
    // them.
    v("SpecialOffers", r.SpecialOffers);
}

template <class V>
static void Fields(V& v, AchievementItem& r) {
    v("Id", r.Id);
    v("Progress", r.Progress);
    v("PrizesReceived", r.PrizesReceived);
}

template <class V>
static void Fields(V& v, ResourceTelemetryData& r) {
    v("ResourceId", r.ResourceId);
    v("Amount", r.Amount);
    v("Origin", r.Origin);
    // `r.DateTime` is the member, which shares its name with its type.
    v("DateTime", r.DateTime);
}

NIGHTLANE_JSON_RECORD(BoosterData)
NIGHTLANE_JSON_RECORD(ContractData)
NIGHTLANE_JSON_RECORD(DailyRewardData)
NIGHTLANE_JSON_RECORD(TimeTasksData)
NIGHTLANE_JSON_RECORD(TimeSlotsTasksData)
NIGHTLANE_JSON_RECORD(BankSpecialOfferData)
NIGHTLANE_JSON_RECORD(BankData)
NIGHTLANE_JSON_RECORD(AchievementItem)
NIGHTLANE_JSON_RECORD(ResourceTelemetryData)

}  // namespace DataModel

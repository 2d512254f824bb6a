/** @file car_data.cpp A new car's identity, the preview copy and the car's field list. */
#include "profile/car_data.h"

#include "profile/guid.h"

namespace DataModel {

// Default construction draws a fresh id, which Copy then overwrites, so a preview shares the
// identity of its source.
CarData::CarData() : Id(NewGuid()) {}

// The members are assigned by hand, so a new one stays at its default in previews until it is
// added here. The cached values of the base are not taken over either: the copy works out its own
// rating and style.
CarData CarData::Copy(const CarData& source) {
    CarData copy;
    copy.Id = source.Id;
    copy.Model = source.Model;
    copy.Nickname = source.Nickname;
    copy.IsActive = source.IsActive;
    copy.FinishCount = source.FinishCount;
    copy.Stars = source.Stars;
    copy.Health = source.Health;
    copy.UpgradeCards = source.UpgradeCards;
    copy.Materials = source.Materials;
    copy.Skills = source.Skills;
    copy.Vinyls = source.Vinyls;
    copy.ExternalParts = source.ExternalParts;
    copy.StanceId = source.StanceId;
    return copy;
}

// The visitor gets a JSON name and a mutable reference for each member. A member without a line
// here is not visited.
template <class V>
static void Fields(V& v, CarData& r) {
    v("Id", r.Id);
    v("IsActive", r.IsActive);
    v("Model", r.Model);
    v("Nickname", r.Nickname);
    v("Health", r.Health);
    v("Fuel", r.Fuel);
    v("LastFuelUpdate", r.LastFuelUpdate);
    v("FinishCount", r.FinishCount);
    v("Stars", r.Stars);
    v("SlotLevels", r.SlotLevels);
    v("UpgradeCards", r.UpgradeCards);
    v("ExternalParts", r.ExternalParts);
    v("Materials", r.Materials);
    v("Skills", r.Skills);
    v("Vinyls", r.Vinyls);
    v("StanceId", r.StanceId);
}

NIGHTLANE_JSON_RECORD(CarData)

}  // namespace DataModel

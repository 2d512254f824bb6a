/** @file car_card_data.cpp Field lists of the upgrade cards; the derived card writes its own fields first. */
#include "profile/car_card_data.h"

namespace DataModel {

template <class V>
static void Fields(V& v, CarCardDataBase& r) {
    v("Id", r.Id);
    v("Level", r.Level);
}

template <class V>
static void Fields(V& v, CarCardData& r) {
    v("CarModels", r.CarModels);
    v("LastLevel", r.LastLevel);
    Fields(v, SerializeExtensions::AsBase<CarCardDataBase>(r));
}

NIGHTLANE_JSON_RECORD(CarCardDataBase)
NIGHTLANE_JSON_RECORD(CarCardData)

}  // namespace DataModel

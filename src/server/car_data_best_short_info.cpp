/** @file car_data_best_short_info.cpp A car's short description and its field list. */
#include "server/car_data_best_short_info.h"

// Builds a leader-board summary from a full car record; the rating and class come from the caller
// because they are not read from the car. The field list below ties each member to its JSON key.
CarDataBestShortInfo::CarDataBestShortInfo(const DataModel::CarData& car, int rating,
                                           std::optional<std::string> carClass)
    : number(car.Nickname),
      cog(rating),
      experience(car.FinishCount),
      stars(car.Stars),
      cclass(std::move(carClass)),
      model(car.Model) {}

template <class V>
static void Fields(V& v, CarDataBestShortInfo& r) {
    v("number", r.number);
    v("cog", r.cog);
    v("experience", r.experience);
    v("stars", r.stars);
    v("cclass", r.cclass);
    v("model", r.model);
}

NIGHTLANE_JSON_RECORD(CarDataBestShortInfo)

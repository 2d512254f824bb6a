/** @file select_race_map_token_data.cpp Field list of the racing-map token. */
#include "profile/select_race_map_token_data.h"

template <class V>
static void Fields(V& v, SelectRaceMapTokenData& r) {
    v("sectorID", r.sectorID);
    v("markerIndex", r.markerIndex);
    v("raceOrigin", r.raceOrigin);
    v("complexityType", r.complexityType);
    v("track", r.track);
}

NIGHTLANE_JSON_RECORD(SelectRaceMapTokenData)

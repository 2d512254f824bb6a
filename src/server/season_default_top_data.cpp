/** @file season_default_top_data.cpp Field lists of the season board entry texts. */
#include "server/season_default_top_data.h"

// One Fields list per record pairs each JSON key with its member and hands both to a visitor, so a
// member added to the struct needs a line here.
template <class V>
static void Fields(V& v, SeasonDefaultTopLightData& r) {
    v("sn_account", r.sn_account);
    v("flag", r.flag);
    v("nickname", r.nickname);
    v("experience", r.experience);
    v("car_short_info", r.car_short_info);
}

template <class V>
static void Fields(V& v, SeasonDefaultTopHeavyData& r) {
    v("car_data", r.car_data);
    v("created", r.created);
    v("ucards", r.ucards);
}

NIGHTLANE_JSON_RECORD(SeasonDefaultTopLightData)
NIGHTLANE_JSON_RECORD(SeasonDefaultTopHeavyData)

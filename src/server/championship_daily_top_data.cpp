/** @file championship_daily_top_data.cpp Field lists of the daily championship entry texts. */
#include "server/championship_daily_top_data.h"

// Ties each member of the two entry texts to its JSON key, so the quoted names are the stored
// format: renaming a member is harmless, changing its string is not.
template <class V>
static void Fields(V& v, ChampionshipDailyTopLightData& r) {
    v("sn_account", r.sn_account);
    v("flag", r.flag);
    v("nickname", r.nickname);
    v("experience", r.experience);
    v("car_short_info", r.car_short_info);
}

template <class V>
static void Fields(V& v, ChampionshipDailyTopHeavyData& r) {
    v("car_data", r.car_data);
    v("ucards", r.ucards);
}

NIGHTLANE_JSON_RECORD(ChampionshipDailyTopLightData)
NIGHTLANE_JSON_RECORD(ChampionshipDailyTopHeavyData)

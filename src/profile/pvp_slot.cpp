/** @file pvp_slot.cpp Field list of the PvP rival. */
#include "profile/pvp_slot.h"

template <class V>
static void Fields(V& v, PvpSlot& r) {
    v("slot", r.slot);
    v("carData", r.carData);
    v("name", r.name);
    v("playerID", r.playerID);
    v("avatar", r.avatar);
    v("flag", r.flag);
    v("level", r.level);
    v("pvp_points", r.pvp_points);
    v("raceType", r.raceType);
    v("rate", r.rate);
}

NIGHTLANE_JSON_RECORD(PvpSlot)

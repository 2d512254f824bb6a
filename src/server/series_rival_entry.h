/** @file series_rival_entry.h One matchmade opponent as its board entry holds it. */
#pragma once

#include "server/season_default_top_data.h"

/// Both texts read and the details hold a car; the race side makes the opponent of it.
struct SeriesRivalEntry {
    SeasonDefaultTopLightData light;
    SeasonDefaultTopHeavyData heavy;
    /// The board's value, held to the range of an int.
    int rating = 0;
};

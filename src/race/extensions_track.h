/** @file extensions_track.h The car look that a track's time of day asks for. */
#pragma once

#include "car/track/track_data.h"

namespace Extensions {

int GetCarLightMode(const TrackData& track);
float GetCarShadowTransparent(const TrackData& track);

}  // namespace Extensions

/** @file extensions_track.cpp Car lights and shadow by time of day. */
#include "race/extensions_track.h"

namespace Extensions {

int GetCarLightMode(const TrackData& track) {
    switch (track.TimesOfDay) {
        case TimesOfDayTypes::Night: return 15;
        case TimesOfDayTypes::Evening: return 11;
        default: return 9;
    }
}

float GetCarShadowTransparent(const TrackData& track) {
    switch (track.TimesOfDay) {
        case TimesOfDayTypes::Night: return 0.1f;
        case TimesOfDayTypes::Evening: return 0.5f;
        default: return 0.3f;
    }
}

}  // namespace Extensions

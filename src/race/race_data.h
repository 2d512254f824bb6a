/** @file race_data.h The description of one race, built by the race generators. */
#pragma once

/// Filled by the race generators; the profile only remembers the last one started.
struct RaceData {};

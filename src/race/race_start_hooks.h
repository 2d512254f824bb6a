/** @file race_start_hooks.h The races that lower screens start, led on to the race's generators and launcher. */
#pragma once

namespace RaceStartHooks {
/// Sets the first-car claim's tutorial race, the test drive's race and the donuts selection's
/// filter and start.
void Install();
}  // namespace RaceStartHooks

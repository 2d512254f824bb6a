/** @file game_templates.h The game's own dialogs and screens, registered by the UI framework between its templates and its stand-ins. */
#pragma once

namespace GameTemplates {
/// Registers the subsystems' templates: the bars, the profile, market, synchronisation and
/// time-zone dialogs, the car list, the competitions, the tours, the race screens, the results
/// and the rewards.
void Register();
/// Has the UI framework register them whenever a UI controller wakes, and leads the rewards
/// dialog on to the garage's claim check and the screens that start a race on to the race.
void Install();
}  // namespace GameTemplates

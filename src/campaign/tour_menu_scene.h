/** @file tour_menu_scene.h The menu scene behind the tour's list screens, loaded and set up once. */
#pragma once

#include "engine/routine.h"

namespace TourMenuScene {

/// Loads "Menu" behind the default splash when it is not loaded yet and sets it up with the active
/// car; a loaded scene is left as it is.
engine::Routine Prepare();
/// Ends once no splash is showing (hiding one that the list screens showed).
engine::Routine HideSplash();

}  // namespace TourMenuScene

/** @file layers.h The scene layers by name, as numbers of the engine's layers. */
#pragma once

#include "engine/layer_mask.h"

/// Looked up once; a layer the project's settings lack reads -1.
struct Layers {
    // Turns layer names into the engine's numbers during static initialisation, so the rest of the
    // program works with constant integers instead of looking up strings. `inline` gives the
    // program one shared copy of the numbers, however many sources include the header. The text
    // passed to the lookup must match the project settings, so rename both together. Test for -1
    // before building a mask: layer 8 gives 1 << 8 = 256, but -1 is no valid shift count.
    static inline const int CAR_COLLIDERS = engine::LayerMask::NameToLayer("CarColliders");
    static inline const int CARS = engine::LayerMask::NameToLayer("Cars");
    static inline const int DEFAULT = engine::LayerMask::NameToLayer("Default");
    static inline const int HUD = engine::LayerMask::NameToLayer("HUD");
    static inline const int OBSTACLES = engine::LayerMask::NameToLayer("Obstacles");
    static inline const int PRERENDERS = engine::LayerMask::NameToLayer("Prerenders");
    static inline const int REFLECTION = engine::LayerMask::NameToLayer("Reflection");
    static inline const int SHADOW_CASTER = engine::LayerMask::NameToLayer("ShadowCaster");
    static inline const int SKY = engine::LayerMask::NameToLayer("Sky");
    static inline const int TRACK = engine::LayerMask::NameToLayer("Track");
    static inline const int TRACK_BORDER = engine::LayerMask::NameToLayer("TrackBorder");
    static inline const int TRACK_OBJECTS = engine::LayerMask::NameToLayer("TrackObjects");
    static inline const int TRAJECTORIES = engine::LayerMask::NameToLayer("Trajectories");
    static inline const int TRIGGERS = engine::LayerMask::NameToLayer("Triggers");
    static inline const int VFX = engine::LayerMask::NameToLayer("VFX");
};

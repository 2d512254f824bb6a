/** @file car_visual_settings.h How a car is to be built: lights, shadow, textures and vinyl cache. */
#pragma once

#include "car/look/car_visual_mode.h"

namespace CarLook {
inline constexpr int kGlassTextureResolution = 512;
}

/// Which light groups a car gets (bits).
enum class CarLightTypes { None = 0, Front = 1, Rear = 2, Parking = 4, All = 7 };
/// Which parts of each light are built (bits): the glowing lens, the light pool on the ground,
/// the light source itself and the lens flare.
enum class CarLightMode { None = 0, Glow = 1, Ground = 2, Light = 4, LensFlare = 8, All = 15 };

inline bool HasFlag(CarLightTypes set, CarLightTypes bit) { return (static_cast<int>(set) & static_cast<int>(bit)) != 0; }
inline bool HasFlag(CarLightMode set, CarLightMode bit) { return (static_cast<int>(set) & static_cast<int>(bit)) != 0; }

/// Taken by value when a car is made, so changing a shared record later touches no built car.
struct CarVisualSettings {
    CarLightTypes carLightType = CarLightTypes::All;
    CarLightMode carLightMode = CarLightMode::All;
    float multiplerLightF = 1;
    float multiplerLightR = 1;
    float shadowTransparent = 0.3f;
    bool disableCollisionCollider = false;
    CarVisualMode visualMode = CarVisualMode::DEFAULT;
    int bodyTextureResolution = 1024;
    int glassTextureResolution = CarLook::kGlassTextureResolution;
    bool isCreateVinylCache = true;
    /// Front wheels' steering at assembly, degrees.
    float defaultSteerAngle = 0;
    bool idleSmoke = false;
};

/** @file game_graphics_settings.h One graphics preset, and the presets of each quality level. */
#pragma once

#include <array>

#include "engine/quality_settings.h"
#include "state/game_settings_types.h"

struct GameGraphicsSettings {
    CarLightSettingsMode CarLightMode = CarLightSettingsMode::Off;
    CarShadowSettingsMode CarShadowMode = CarShadowSettingsMode::Simple;
    ShaderDetailsType ShaderDetails = ShaderDetailsType::None;
    float ResolutionSize = 0;
    bool FogMenuEnabled = false;
    bool FogTrackEnabled = false;
    bool ExhaustEnabled = false;
    bool SkidmarksEnabled = false;
    bool SmokeEnabled = false;
    bool PostProcess = false;
    bool Water = false;
    bool CloudsEnabled = false;
    int TargetFrameRate = 0;
    ::Antialiasing Antialiasing = ::Antialiasing::_0;
    engine::ShadowResolution ShadowResolution = engine::ShadowResolution::Low;
    engine::ShadowQuality Shadows = engine::ShadowQuality::Disable;
    float ShadowDistance = 0;
    float LodBias = 0;
    int TextureQuality = 0;
};

namespace GameGraphicsPressets {
/// Entry n belongs to the engine's quality level at position n: "low", "mid", "high", "max", "custom".
extern const std::array<GameGraphicsSettings, 5> MOBILE;
}  // namespace GameGraphicsPressets

/** @file game_graphics_settings.cpp The presets of the quality levels. */
#include "state/game_graphics_settings.h"

namespace {

using L = CarLightSettingsMode;
using S = CarShadowSettingsMode;
using D = ShaderDetailsType;

GameGraphicsSettings Preset(L light, S shadow, D details, bool exhaust, bool skidmarks, bool clouds, int frameRate) {
    GameGraphicsSettings p;
    p.CarLightMode = light;
    p.CarShadowMode = shadow;
    p.ShaderDetails = details;
    p.FogMenuEnabled = true;
    p.FogTrackEnabled = true;
    p.ExhaustEnabled = exhaust;
    p.SkidmarksEnabled = skidmarks;
    p.SmokeEnabled = true;
    p.PostProcess = true;
    p.Water = false;
    p.CloudsEnabled = clouds;
    p.TargetFrameRate = frameRate;
    return p;
}

}  // namespace

namespace GameGraphicsPressets {

const std::array<GameGraphicsSettings, 5> MOBILE{
    Preset(L::Low, S::Simple, D::Simple, false, false, false, 30),
    Preset(L::Low, S::Best, D::Best, true, true, false, 60),
    Preset(L::High, S::Best, D::Best, true, true, true, 60),
    Preset(L::High, S::Best, D::Best, true, true, true, 60),
    Preset(L::Low, S::Best, D::Best, true, true, true, 30),
};

}  // namespace GameGraphicsPressets

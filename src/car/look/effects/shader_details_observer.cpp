/** @file shader_details_observer.cpp Global keywords by shader detail: none, simple or best. */
#include "car/look/effects/shader_details_observer.h"

#include "engine/render_settings.h"
#include "state/game_settings.h"

void ShaderDetailsObserver::Apply(const GameSettings& settings) {
    engine::RenderSettings::DisableKeyword(kSimple);
    engine::RenderSettings::DisableKeyword(kBest);
    if (settings.ShaderDetails == ShaderDetailsType::Simple) engine::RenderSettings::EnableKeyword(kSimple);
    if (settings.ShaderDetails == ShaderDetailsType::Best) engine::RenderSettings::EnableKeyword(kBest);
}

/** @file shader_details_observer.h The shader detail level of car and scene materials, as global keywords. */
#pragma once

#include "car/look/effects/settings_observer.h"

class ShaderDetailsObserver : public SettingsObserver {
public:
    static constexpr const char* kSimple = "SIMPLE_GRAPHICS";
    static constexpr const char* kBest = "BEST_GRAPHICS";

protected:
    void Apply(const GameSettings& settings) override;
};

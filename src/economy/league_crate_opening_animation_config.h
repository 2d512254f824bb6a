/** @file league_crate_opening_animation_config.h Four curves over a step's progress 0..1, for the presentation screens. */
#pragma once

#include "engine/keyframe_curve.h"

/// A new asset has four empty curves (each gives 0).
struct LeagueCrateOpeningAnimationConfig {
    engine::KeyframeCurve deviationCurve;
    engine::KeyframeCurve alphaCurve;
    engine::KeyframeCurve xScaleCurve;
    engine::KeyframeCurve sizeScaleCurve;
};

/** @file shader_constants.h Identifiers of the material properties the car and scene materials use. */
#pragma once

#include "engine/shader.h"

/// Looked up once, by property name.
struct ShaderConstants {
    // Each id is fetched by a call to the engine during static initialisation, so PropertyToID has
    // to work before main begins. Being inline, a constant is one variable shared by every source
    // file that includes this header, and the lookup by text is not repeated for each use. The
    // fields are const and not constexpr, so code should treat the numbers as run-time values and
    // not build case labels on them.
    static inline const int COLOR_PROP_ID = engine::Shader::PropertyToID("_Color");
    static inline const int SPEC_COLOR_PROP_ID = engine::Shader::PropertyToID("_SpecColor");
    static inline const int FIRST_COLOR_PROP_ID = engine::Shader::PropertyToID("_FirstColor");
    static inline const int SECOND_COLOR_PROP_ID = engine::Shader::PropertyToID("_SecondColor");
    static inline const int VINYL_COLOR_PROP_ID = engine::Shader::PropertyToID("_VinylColor");
    static inline const int BACK_TEX_PROP_ID = engine::Shader::PropertyToID("_BackTex");
    static inline const int MAIN_TEX_PROP_ID = engine::Shader::PropertyToID("_MainTex");
    static inline const int FRONT_TEX_PROP_ID = engine::Shader::PropertyToID("_FrontTex");
    static inline const int MASK_TEX_PROP_ID = engine::Shader::PropertyToID("_MaskTex");
    // The constant's name and the property's text differ here: the text is "_NumTex". The quoted
    // text is what reaches the engine, so renaming a constant is harmless to the materials, while
    // editing the text asks for another property.
    static inline const int NUMBER_TEX_PROP_ID = engine::Shader::PropertyToID("_NumTex");
    static inline const int AUX_TEX_PROP_ID = engine::Shader::PropertyToID("_AuxTex");
    static inline const int OCCLUSION_TEX_PROP_ID = engine::Shader::PropertyToID("_OcclusionTex");
    static inline const int SPARK_TEX_PROP_ID = engine::Shader::PropertyToID("_SparkTex");
    static inline const int COMB_TEX_PROP_ID = engine::Shader::PropertyToID("_CombTex");
    // The property is plain "_Cube", without the "map" of the constant's name.
    static inline const int CUBEMAP_PROP_ID = engine::Shader::PropertyToID("_Cube");
    static inline const int IDENTITY_MATRIX_PROP_ID = engine::Shader::PropertyToID("_IdentityMatrix");
    static inline const int ROTATE_MATRIX_PROP_ID = engine::Shader::PropertyToID("_RotateMatrix");
    static inline const int ROTATION_ANGLE_PROP_ID = engine::Shader::PropertyToID("_RotationAngle");
    // Shortened in the text as well: "_MoveDist", not "_MoveDistance".
    static inline const int MOVE_DISTANCE_PROP_ID = engine::Shader::PropertyToID("_MoveDist");
    static inline const int BLUR_PROP_ID = engine::Shader::PropertyToID("_Blur");
    static inline const int GLOSS_POWER_PROP_ID = engine::Shader::PropertyToID("_GlossPower");
    static inline const int SPEC_POWER_PROP_ID = engine::Shader::PropertyToID("_SpecPower");
    static inline const int SPARK_POWER_PROP_ID = engine::Shader::PropertyToID("_SparkPower");
    static inline const int REFL_POWER_PROP_ID = engine::Shader::PropertyToID("_ReflPower");
    static inline const int STAGE_PROP_ID = engine::Shader::PropertyToID("_Stage");
    static inline const int ALPHA_PROP_ID = engine::Shader::PropertyToID("_Alpha");
    static inline const int IS_MATTED_PROP_ID = engine::Shader::PropertyToID("_IsMatted");
    static inline const int IS_GLOW_PROP_ID = engine::Shader::PropertyToID("_IsGlow");
    // A new property needs only one more line of this form, with the text spelled as the shader
    // spells it.
    static inline const int PAINT_TYPE_PROP_ID = engine::Shader::PropertyToID("_PaintType");
};

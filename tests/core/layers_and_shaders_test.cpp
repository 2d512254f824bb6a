/** @file layers_and_shaders_test.cpp Layer numbers, tags and material property identifiers. */
#include <gtest/gtest.h>

#include <set>

#include "core/layers.h"
#include "core/shader_constants.h"
#include "core/tags.h"
#include "engine/shader.h"

namespace {

// Checks that the fixed numbers and texts in the constant classes agree with the engine's look-ups
// by name. Layers must be present, distinct and usable as bits of a mask. Shader properties must
// have distinct identifiers, and asking for the same name again must give the same one. A name
// that the game's constants and the engine spell differently would show up here as -1 or as an
// unequal identifier.
TEST(LayersTest, EveryLayerTheGameNamesIsDefinedAndUnknownNamesGiveMinusOne) {
    const std::vector<int> layers{Layers::CAR_COLLIDERS, Layers::CARS,          Layers::DEFAULT,  Layers::HUD,
                                  Layers::OBSTACLES,     Layers::PRERENDERS,    Layers::REFLECTION,
                                  Layers::SHADOW_CASTER, Layers::SKY,           Layers::TRACK,
                                  Layers::TRACK_BORDER,  Layers::TRACK_OBJECTS, Layers::TRAJECTORIES,
                                  Layers::TRIGGERS,      Layers::VFX};
    std::set<int> distinct;
    for (int layer : layers) {
        // A layer serves as a bit position in a 32-bit mask, so it must lie from 0 to 31. The
        // lower bound also catches a name that was not found, which would be -1.
        EXPECT_GE(layer, 0);
        EXPECT_LT(layer, 32);
        distinct.insert(layer);
    }
    // Two layers with the same number would merge in the set and make it smaller than the list.
    EXPECT_EQ(distinct.size(), layers.size());
    EXPECT_EQ(Layers::DEFAULT, 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Cars"), Layers::CARS);
    EXPECT_EQ(engine::LayerMask::LayerToName(Layers::TRACK_BORDER), "TrackBorder");
    EXPECT_EQ(engine::LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer("cars"), -1) << "names are exact";
    // Default is layer 0 and gives the bit 1. The unknown name adds no bit, since its -1 cannot be
    // used as a shift.
    EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Cars", "Nope"}), 1 | (1 << Layers::CARS));
}

TEST(ShaderConstantsTest, PropertiesHaveDistinctStableIdentifiers) {
    const std::vector<int> ids{ShaderConstants::COLOR_PROP_ID,      ShaderConstants::SPEC_COLOR_PROP_ID,
                               ShaderConstants::MAIN_TEX_PROP_ID,   ShaderConstants::NUMBER_TEX_PROP_ID,
                               ShaderConstants::CUBEMAP_PROP_ID,    ShaderConstants::MOVE_DISTANCE_PROP_ID,
                               ShaderConstants::PAINT_TYPE_PROP_ID, ShaderConstants::IS_GLOW_PROP_ID};
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    // The constants were obtained earlier, so equality here shows that a later look-up of the name
    // gives the same identifier.
    EXPECT_EQ(engine::Shader::PropertyToID("_NumTex"), ShaderConstants::NUMBER_TEX_PROP_ID);
    EXPECT_EQ(engine::Shader::PropertyToID("_MoveDist"), ShaderConstants::MOVE_DISTANCE_PROP_ID);
    EXPECT_NE(engine::Shader::PropertyToID("_Other"), ShaderConstants::COLOR_PROP_ID);
    // The text does not follow the constant's name. These are C strings, so the characters are
    // compared and not the pointers.
    EXPECT_STREQ(Tags::ROAD_BORDER_LEFT, "RoadZaborLeft");
    EXPECT_STREQ(Tags::REALTIMESUN, "RealtimeSun");
}

}  // namespace

/** @file league_crate_opening_animation_config_test.cpp The crate opening's curve files: read whole, or straight lines and one error. */
#include <gtest/gtest.h>

#include <string>

#include "common/engine_fixture.h"
#include "economy/league_crate_opening_animation_config.h"

namespace {

// Checks how the crate opening's curves are read, from text and from the built-in files. Read gets
// texts that are broken or of the wrong shape and must answer with neutral curves and a single
// error that names the path it was given. BuiltIn gets the four sequence paths, and a few points
// on their curves are compared with the expected motion.
TEST(LeagueCrateOpeningCurves, AFileThatDoesNotReadGivesOneErrorNamingItAndTheNeutralCurves) {
    const LeagueCrateOpeningAnimationConfig neutral = LeagueCrateOpeningAnimationConfig::Neutral();
    // An unclosed object, an array at the top, keys that are not a list, and two wrong curves at
    // once, which still give one error and not two.
    for (const std::string text : {"{", "[]", R"({"alphaCurve": {"keys": "none"}})", R"({"xScaleCurve": 3, "alphaCurve": 2})"}) {
        SCOPED_TRACE(text);
        const auto result = LeagueCrateOpeningAnimationConfig::Read(text, "CrateOpening/Seq2");
        // Stops here on a wrong count, since front() on an empty list is undefined.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors.front().find("CrateOpening/Seq2"), std::string::npos);
        // Straight, opaque and unscaled.
        for (float t : {0.0f, 0.5f, 1.0f}) {
            EXPECT_FLOAT_EQ(result.config.alphaCurve.Evaluate(t), 1.0f);
            EXPECT_FLOAT_EQ(result.config.xScaleCurve.Evaluate(t), 1.0f);
            EXPECT_FLOAT_EQ(result.config.sizeScaleCurve.Evaluate(t), 1.0f);
            EXPECT_FLOAT_EQ(result.config.deviationCurve.Evaluate(t), 0.0f);
        }
    }
}

// BuiltIn takes only a path, so these tests run under the engine fixture; Read is handed its text
// and needs no more than a plain TEST.
class BuiltInCurves : public testing_support::EngineTest {};

TEST_F(BuiltInCurves, TheBuiltInFilesReadWithTheirRiseTurnAndSlide) {
    const auto seq1 = LeagueCrateOpeningAnimationConfig::BuiltIn("CrateOpening/Seq1");
    const auto seq2 = LeagueCrateOpeningAnimationConfig::BuiltIn("CrateOpening/Seq2");
    const auto seq3 = LeagueCrateOpeningAnimationConfig::BuiltIn("CrateOpening/Seq3");
    const auto seq4 = LeagueCrateOpeningAnimationConfig::BuiltIn("CrateOpening/Seq4");
    EXPECT_FLOAT_EQ(seq1->alphaCurve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(seq1->sizeScaleCurve.Evaluate(1), 1);
    // The sideways shift is read halfway through, at 40.
    EXPECT_FLOAT_EQ(seq1->deviationCurve.Evaluate(0.5f), 40);
    EXPECT_FLOAT_EQ(seq2->xScaleCurve.Evaluate(0), 1);
    // Seq2 narrows to nothing and Seq3 ends at full width, which together make the turn.
    EXPECT_FLOAT_EQ(seq2->xScaleCurve.Evaluate(1), 0);
    EXPECT_FLOAT_EQ(seq3->xScaleCurve.Evaluate(1), 1);
    // Seq4 starts 200 off its place and ends on it.
    EXPECT_FLOAT_EQ(seq4->deviationCurve.Evaluate(0), 200);
    EXPECT_FLOAT_EQ(seq4->deviationCurve.Evaluate(1), 0);
}

}  // namespace

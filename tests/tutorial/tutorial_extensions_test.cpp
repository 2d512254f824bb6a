/** @file tutorial_extensions_test.cpp A tutorial left between stages counts as completed. */
#include <gtest/gtest.h>

#include "tutorial/tutorial_extensions.h"

namespace {

TEST(TutorialExtensions, FixedStage) {
    struct Case {
        int stored, fixed;
    };
    for (const Case& c : {Case{-5, -5}, Case{0, 0}, Case{1, 1}, Case{2, 100000}, Case{5000, 100000},
                          Case{99999, 100000}, Case{100000, 100000}, Case{100001, 100001}}) {
        int stage = c.stored;
        TutorialExtensions::FixedStage(stage);
        EXPECT_EQ(stage, c.fixed) << c.stored;
    }
}

}  // namespace

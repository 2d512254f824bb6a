/** @file command_line_store_test.cpp The store stand-in's answer on the command line. */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// Checks that `--store` gives back each of its four answers unchanged, stays unset when absent,
// and refuses another word, a missing value or an empty one.
TEST(CommandLineStoreTest, TakesOneOfTheFourAnswersAndRefusesTheRest) {
    std::string error;
    for (const char* answer : {"purchased", "cancelled", "failed", "unavailable"}) {
        EXPECT_EQ(CommandLine::Parse({"--store", answer}, error).store, answer);
        EXPECT_TRUE(error.empty()) << error;
    }
    EXPECT_FALSE(CommandLine::Parse({"--frames", "10"}, error).store);
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--store", "bought"}, {"--store"}, {"--store", ""}}) {
        // Cleared for each case, so that a message left by the one before cannot make this one
        // pass.
        error.clear();
        CommandLine::Parse(bad, error);
        EXPECT_FALSE(error.empty()) << ::testing::PrintToString(bad);
    }
}

}  // namespace

/** @file command_line_rewards_test.cpp The options of the origin races and of the reward listing, and the ones that go together. */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// Checks which options of the race and reward generators are accepted together and which are
// refused. The accepted lines must leave `error` empty and their values in the matching fields;
// the refused ones must leave a message.
TEST(CommandLineOriginsTest, TakesRowsStepsAndRewardOptions) {
    std::string error;
    auto line = CommandLine::Parse({"--generate-race", "Tournament", "--row", "3", "--progress=4"}, error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(line.generateRace, "Tournament");
    // The row is kept as text because it can also be a range, such as the "1-2" below, while
    // progress is a number.
    EXPECT_EQ(line.row, "3");
    EXPECT_EQ(line.progress, 4);
    line = CommandLine::Parse({"--generate-rewards", "Tour", "--result", "loss", "--row", "1-2", "--place", "3", "--cars", "4"},
                              error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(line.generateRewards, "Tour");
    EXPECT_EQ(line.result, "loss");
    EXPECT_EQ(line.place, 3);
    EXPECT_EQ(line.cars, 4);
    line = CommandLine::Parse({"--generate-rewards", "League", "--result", "win", "--complexity", "AUTO"}, error);
    EXPECT_TRUE(error.empty()) << error;

    // `--row`, `--progress` and `--place` mean nothing without a generator. `--generate-rewards`
    // needs a `--result`, which `--generate-race` does not take, and the two generators exclude
    // each other. Progress must also be a number that is not negative.
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--row", "1"},
             {"--progress", "2"},
             {"--generate-race", "Tournament", "--progress", "-1"},
             {"--generate-race", "Tournament", "--progress", "x"},
             {"--generate-rewards", "PVP"},
             {"--generate-rewards", "PVP", "--result", "win", "--car", "hatch_gt"},
             {"--generate-race", "Tour", "--result", "win"},
             {"--generate-race", "Tour", "--generate-rewards", "Tour", "--result", "win"},
             {"--place", "1"},
         }) {
        CommandLine::Parse(bad, error);
        EXPECT_FALSE(error.empty()) << ::testing::PrintToString(bad);
    }
}

}  // namespace

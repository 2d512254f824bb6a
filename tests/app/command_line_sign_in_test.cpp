/** @file command_line_sign_in_test.cpp The local sign-in option and the account ids it refuses. */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// Checks the `--sign-in` option: a good account id is kept unchanged, and a bad one is refused
// with a message that names the reason.
TEST(CommandLineSignInTest, TakesAnAccountIdOfOneToSixtyFourPrintableCharacters) {
    std::string error;
    // These are the limits: one character, exactly 64, and punctuation that includes the space
    // (0x20) and the tilde (0x7e), the two ends of printable ASCII.
    for (const std::string& id : std::vector<std::string>{"local-1", "a", std::string(64, 'x'), std::string("~ !\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}")}) {
        auto line = CommandLine::Parse({"--sign-in", id, "--server", "ws://127.0.0.1:8400/"}, error);
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(line.signIn, id);
    }
    EXPECT_EQ(CommandLine::Parse({"--sign-in=local-2"}, error).signIn, "local-2");
    EXPECT_FALSE(CommandLine::Parse({"--frames", "10"}, error).signIn) << "nobody is signed in without it";
}

TEST(CommandLineSignInTest, RefusesABadAccountIdSayingWhy) {
    struct Case {
        std::vector<std::string> arguments;
        std::string why;
    };
    // Positions count from 1: the tab in "tab\there" follows three letters, so it is at position
    // 4. A character of two UTF-8 bytes is reported by its first byte, 0xc3. The last two ids are
    // good but stand beside options that do not play the game.
    for (const auto& c : std::vector<Case>{
             {{"--sign-in", ""}, "empty"},
             {{"--sign-in="}, "empty"},
             {{"--sign-in"}, "needs a value"},
             {{"--sign-in", std::string(65, 'x')}, "65 characters, more than 64"},
             {{"--sign-in", "tab\there"}, "byte 0x09 at position 4"},
             {{"--sign-in", "del\x7f"}, "byte 0x7f at position 4"},
             {{"--sign-in", "caf\xc3\xa9"}, "byte 0xc3 at position 4"},
             {{"--sign-in", "new\nline"}, "byte 0x0a"},
             {{"--sign-in", "local-1", "--race", "race.json"}, "goes with playing the game"},
             {{"--sign-in", "local-1", "--generate-race", "auto"}, "goes with playing the game"},
         }) {
        std::string error;
        CommandLine::Parse(c.arguments, error);
        // Only a part of the message is compared, so its other wording can change.
        EXPECT_NE(error.find(c.why), std::string::npos) << ::testing::PrintToString(c.arguments) << ": " << error;
    }
}

}  // namespace

/** @file command_line.h The options of the nightlane program. */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool version = false;
    long frames = 0;  ///< 0: run until the player quits
    bool soundLog = false;  ///< `--sound-log`: the sound log also on standard error
    bool debugMenu = false;  ///< `--debug-menu`: the profile dialog offers the debug panel
    /// `--log FILE`: where the log goes ("-": standard error); none: the data folder's log file
    /// when standard error is the terminal the game draws on, else standard error.
    std::optional<std::string> log;
    std::optional<std::string> dataFolder;
    std::optional<std::string> assetsFolder;
    std::optional<std::string> server;
    /// `--sign-in ACCOUNT`: the platform's sign-in answers with this account id.
    std::optional<std::string> signIn;
    /// `--store ANSWER`: how the store stand-in answers purchases (purchased, cancelled, failed,
    /// unavailable).
    std::optional<std::string> store;
    /// `--generate-race KIND`: print the race a street race factory gives, and quit.
    std::optional<std::string> generateRace;
    std::optional<std::string> complexity;
    std::optional<std::string> track;
    std::optional<std::string> car;
    std::optional<std::string> row;
    std::optional<int> progress;
    /// `--generate-rewards ORIGIN`: print the prizes the reward rules give, and quit.
    std::optional<std::string> generateRewards;
    std::optional<std::string> result;
    std::optional<int> place;
    std::optional<int> cars;
    /// `--race FILE`: run the race of a record and print its result, and quit.
    std::optional<std::string> race;
    std::optional<float> timeout;
    std::optional<float> fps;
    /// `--camera-trace OUT`: the race camera's pose frame by frame, one JSON line each; without
    /// `--race`, each enabled menu camera's.
    std::optional<std::string> cameraTrace;
    std::optional<std::uint64_t> seed;  ///< none: a seed from the device

    /// Parses the arguments after the program name; on bad input `error` says what was wrong.
    static CommandLine Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
    /// Why an account id cannot be signed in with; empty when it can.
    static std::string CheckAccountId(const std::string& accountId);
    static constexpr std::size_t kMaxAccountIdLength = 64;
};

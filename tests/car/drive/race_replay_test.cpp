/** @file race_replay_test.cpp Replay files: reading, dropping bad entries, playing back once. */
#include "car/drive/race_action_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace {

class RaceReplayTest : public ::testing::Test {
protected:
    RaceReplayTest() {
        engine::Log::SetSink([this](engine::LogType, const std::string& text) { errors.push_back(text); });
    }
    ~RaceReplayTest() override { engine::Log::SetSink(nullptr); }
    std::vector<std::string> errors;
};

TEST_F(RaceReplayTest, BadEntriesAreDroppedAndTheFileIsNamed) {
    const auto actions = RaceReplayFile::Parse(
        R"([{"Action": 0, "Time": 0.1}, {"Action": 7, "Time": 0.2}, {"Action": 3}, {"Action": "1", "Time": 0.3},
            {"Action": 1.5, "Time": 0.3}, 5, {"Action": 6, "Time": 1e39}, {"Action": 4, "Time": 0.25, "Extra": true}])",
        "Replays/Track/0/fast");
    EXPECT_EQ(actions, (std::vector<RaceActionData>{{CarAction::SteerLeft, 0.1f}, {CarAction::DriftLeft, 0.25f}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Replays/Track/0/fast'"), std::string::npos);
    EXPECT_NE(errors[0].find("6 entries"), std::string::npos);
}

TEST_F(RaceReplayTest, TextThatIsNoListIsAnEmptyReplay) {
    for (const char* text : {"", "not json", "{\"Action\": 0, \"Time\": 1}", "[{\"Action\": 0, \"Time\": 1}"}) {
        errors.clear();
        EXPECT_TRUE(RaceReplayFile::Parse(text, "bad").empty()) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
}

TEST_F(RaceReplayTest, AWrittenReplayReadsBackAndPlaysEachActionOnce) {
    const std::vector<RaceActionData> recorded{
        {CarAction::SteerRight, 0.05f}, {CarAction::SteerNone, 0.05f}, {CarAction::Nitro, 0.3f}, {CarAction::DriftStop, 0.9f}};
    const auto read = RaceReplayFile::Parse(RaceReplayFile::Write(recorded), "round trip");
    ASSERT_EQ(read, recorded);
    EXPECT_TRUE(errors.empty());

    RaceReplayCursor cursor;
    cursor.Load(read);
    EXPECT_TRUE(cursor.Advance(0.04f).empty());
    EXPECT_EQ(cursor.Advance(0.05f), (std::vector<CarAction>{CarAction::SteerRight, CarAction::SteerNone}));
    EXPECT_TRUE(cursor.Advance(0.06f).empty()) << "each action once";
    EXPECT_EQ(cursor.Advance(1.0f), (std::vector<CarAction>{CarAction::Nitro, CarAction::DriftStop}));
    cursor.Reset();
    EXPECT_EQ(cursor.Advance(0.3f).size(), 3u) << "a reset plays from the start again";
}

}  // namespace

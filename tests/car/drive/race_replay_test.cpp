/** @file race_replay_test.cpp Replay files: reading, dropping bad entries, playing back once. */
#include "car/drive/race_action_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "car/drive/race_action_record_event.h"
#include "car/drive/race_replay_recorder.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace {

// Collects in `errors` what the code under test writes to the engine log, so a test can count
// complaints and read their text. The sink holds `this`, so the destructor has to clear it;
// otherwise a later log call would push into a destroyed vector.
class RaceReplayTest : public ::testing::Test {
protected:
    RaceReplayTest() {
        engine::Log::SetSink([this](engine::LogType, const std::string& text) { errors.push_back(text); });
    }
    ~RaceReplayTest() override { engine::Log::SetSink(nullptr); }
    std::vector<std::string> errors;
};

TEST_F(RaceReplayTest, BadEntriesAreDroppedAndTheFileIsNamed) {
    // Of the eight entries the first and the last survive. The six between have action 7, no time,
    // an action in quotes, a fractional action, a bare number for an entry, and a time of 1e39,
    // which is past the float limit of about 3.4e38. An extra key does not cost an entry its
    // place.
    const auto actions = RaceReplayFile::Parse(
        R"([{"Action": 0, "Time": 0.1}, {"Action": 7, "Time": 0.2}, {"Action": 3}, {"Action": "1", "Time": 0.3},
            {"Action": 1.5, "Time": 0.3}, 5, {"Action": 6, "Time": 1e39}, {"Action": 4, "Time": 0.25, "Extra": true}])",
        "Replays/Track/0/fast");
    EXPECT_EQ(actions, (std::vector<RaceActionData>{{CarAction::SteerLeft, 0.1f}, {CarAction::DriftLeft, 0.25f}}));
    // One message covers all six drops, so a badly damaged file does not flood the log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Replays/Track/0/fast'"), std::string::npos);
    EXPECT_NE(errors[0].find("6 entries"), std::string::npos);
}

TEST_F(RaceReplayTest, TextThatIsNoListIsAnEmptyReplay) {
    // The last text holds one complete entry but lacks the closing bracket, and nothing of it is
    // kept. The object in the third text is refused although its fields are those of a valid
    // entry.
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
    // Two actions recorded at the same time come out of one call, in the order they were recorded.
    EXPECT_EQ(cursor.Advance(0.05f), (std::vector<CarAction>{CarAction::SteerRight, CarAction::SteerNone}));
    EXPECT_TRUE(cursor.Advance(0.06f).empty()) << "each action once";
    EXPECT_EQ(cursor.Advance(1.0f), (std::vector<CarAction>{CarAction::Nitro, CarAction::DriftStop}));
    cursor.Reset();
    // An action whose time is exactly reached is due: 0.3 brings both actions of 0.05 and the
    // nitro of 0.3, while the one at 0.9 waits.
    EXPECT_EQ(cursor.Advance(0.3f).size(), 3u) << "a reset plays from the start again";
}

}  // namespace

class RaceReplayRecorderTest : public testing_support::EngineTest {};

TEST_F(RaceReplayRecorderTest, WritesWhatItHeardAsALoadableReplay) {
    auto& recorder = engine().CreateObject("recorder").AddComponent<RaceReplayRecorder>();
    const std::vector<RaceActionData> sent{{CarAction::SteerLeft, 0.1f}, {CarAction::Nitro, 0.25f}, {CarAction::SteerNone, 0.3f}};
    for (const auto& a : sent) {
        // The recorder is not handed the event; it has to pick it up from the global dispatch.
        RaceActionRecordEvent e(a);
        EventManager::DispatchEvent(e);
    }
    EXPECT_EQ(recorder.actions(), sent);
    const std::string file = (dataFolder() / "Replays" / "scene" / "road" / "bot.json").string();
    recorder.Save(file);
    std::ifstream in(file);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(RaceReplayFile::Parse(text, file), sent);

    recorder.gameObject().SetActive(false);
    RaceActionRecordEvent late({CarAction::DriftLeft, 0.5f});
    EventManager::DispatchEvent(late);
    EXPECT_EQ(recorder.actions().size(), sent.size()) << "a disabled recorder hears nothing";
    // The temporary stream closes at the end of this statement, so a plain file named blocker
    // exists before Save needs a folder of that name.
    std::ofstream(dataFolder() / "blocker") << "a file where a folder would go";
    EXPECT_THROW(recorder.Save((dataFolder() / "blocker" / "bot.json").string()), std::runtime_error);
}

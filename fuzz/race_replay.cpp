/** @file race_replay.cpp Fuzz target: arbitrary bytes as a replay file, read and written back. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "car/drive/race_action_data.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetSink(nullptr), true);
    (void)quiet;
    const auto actions = RaceReplayFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const RaceActionData& a : actions)
        if (static_cast<int>(a.Action) < 0 || static_cast<int>(a.Action) > 6 || !std::isfinite(a.Time)) __builtin_trap();
    // What is written reads back the same.
    if (RaceReplayFile::Parse(RaceReplayFile::Write(actions), "fuzz") != actions) __builtin_trap();
    RaceReplayCursor cursor;
    cursor.Load(actions);
    (void)cursor.Advance(0.5f);
    return 0;
}

/** @file debug_race_data.cpp Fuzz target: the debug race screen's file "DebugRaceData" of arbitrary bytes. */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "debug/debug_race_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto read = DebugRaceData::Parse(std::string_view(reinterpret_cast<const char*>(data), size), why);
    if (!read) return 0;
    // What was read writes and reads back the same.
    const std::string written = nlohmann::json(*read).dump(2);
    const auto again = DebugRaceData::Parse(written, why);
    if (!again || nlohmann::json(*again) != nlohmann::json(*read)) std::abort();
    return 0;
}

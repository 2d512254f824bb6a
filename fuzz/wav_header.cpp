/** @file wav_header.cpp Fuzz target: arbitrary bytes as the header of a sound clip. */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/wav_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto length = engine::WavLength(std::string_view(reinterpret_cast<const char*>(data), size));
    if (length && (!std::isfinite(*length) || *length < 0)) __builtin_trap();
    return 0;
}

/** @file wav_header.h The length of a WAV file from its header. */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Seconds of sound in a RIFF/WAVE file: the "data" chunk's size over the "fmt " chunk's byte
/// rate. None when the header does not read (no RIFF/WAVE, no "fmt " before "data", a byte rate
/// of 0, a chunk running past the end of the header's own size).
std::optional<float> WavLength(std::string_view bytes);

}  // namespace engine

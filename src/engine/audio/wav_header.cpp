/** @file wav_header.cpp Walking the chunks of a RIFF/WAVE header. */
#include "engine/audio/wav_header.h"

#include <cstdint>

namespace engine {

namespace {
std::uint32_t Le32(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
}  // namespace

std::optional<float> WavLength(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    // A data chunk may claim more than the file holds (a stream cut short): its claim is the length.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            byteRate = Le32(bytes, body + 8);
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            return static_cast<float>(static_cast<double>(size) / byteRate);
        }
        // Chunks are padded to an even size.
        const std::uint64_t next = body + size + (size & 1);
        if (next > bytes.size()) return std::nullopt;
        at = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

}  // namespace engine

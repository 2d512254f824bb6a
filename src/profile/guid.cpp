/** @file guid.cpp Version-4 GUIDs from the system's random source or the game's seeded one. */
#include "profile/guid.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <random>

#include "engine/random.h"

namespace {

// Turns 16 random bytes into version-4 GUID text. Both generators end here, where the high half of
// byte 6 is forced to 4 and the top two bits of byte 8 to binary 10, which leaves 122 random bits.
// `NewGuid` draws from OpenSSL, while `NewSeededGuid` takes two words from the game's generator
// and so moves its sequence on.
std::string ToGuidText(std::array<std::uint8_t, 16> bytes) {
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace

std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // The system's source failed: identity still needs bytes, not secrecy.
        thread_local std::mt19937_64 fallback{std::random_device{}()};
        for (auto& b : bytes) b = static_cast<std::uint8_t>(fallback());
    }
    return ToGuidText(bytes);
}

std::string NewSeededGuid() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t half = 0; half < 2; ++half) {
        std::uint64_t word = engine::Random::Generator()();
        // The lowest byte goes first by shifting, so the text does not depend on the machine's
        // byte order.
        for (std::size_t i = 0; i < 8; ++i, word >>= 8) bytes[half * 8 + i] = static_cast<std::uint8_t>(word);
    }
    return ToGuidText(bytes);
}

/** @file random.h The one seedable random source: a fixed seed replays the same picks. */
#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// Main-thread random numbers for the whole game. Seeded from the device at start; tests and
/// scripted runs call `Seed` to get the same market, loot and rivals every time.
class Random {
public:
    static void Seed(std::uint64_t seed) { Generator().seed(seed); }
    /// A whole number in [min, max); min when the range is empty.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
    }
    /// A number in [min, max], both ends included.
    static float Range(float min, float max) {
        if (max <= min) return min;
        const float t = std::generate_canonical<float, 24>(Generator());
        const float v = min + (max - min) * t;
        return v > max ? max : v;
    }
    /// A number in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }
    /// A seed for a generator of its own, drawn from this source so a fixed seed still replays.
    static std::uint32_t NextSeed() { return static_cast<std::uint32_t>(Generator()()); }

    static std::mt19937_64& Generator() {
        static std::mt19937_64 generator{std::random_device{}()};
        return generator;
    }
};

}  // namespace engine

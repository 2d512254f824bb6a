/** @file color32.h A colour of four bytes. */
#pragma once

#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine

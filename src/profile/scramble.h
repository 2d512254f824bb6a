/** @file scramble.h The reversible character shift that keeps the cipher's pass phrases and salt out of plain sight in the program. */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SecurityUtils {

/// Shifts each UTF-16 unit of `text` by `shift` (wrapping by 65535, not 65536, as stored
/// inputs were made that way), mixed with `mixing` by XOR. `scramble` false undoes it.
std::u16string Change(std::u16string_view text, std::int16_t shift, std::u16string_view mixing, bool scramble);

/// UTF-8 to UTF-16; an ill-formed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
/// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace SecurityUtils

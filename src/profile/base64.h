/** @file base64.h Base64 text of bytes (standard alphabet, padded, one line) and back. */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

std::string Encode(std::string_view bytes);
/// White space anywhere is skipped; none for any other character outside the alphabet or a
/// length that is not a whole number of groups.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64

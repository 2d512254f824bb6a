/** @file string_utils.h A text put before another, in one piece. */
#pragma once

#include <string>
#include <string_view>

namespace StringUtils {

/// `prefix` followed by `text` ("+" and "25" give "+25"). Written out rather than as
/// `"+" + std::to_string(n)`: gcc 12 at -O2 and above takes the insert that `+` inlines there for
/// an overflow past the largest object (-Wstringop-overflow), falsely.
std::string Prefixed(std::string_view prefix, std::string_view text);

}  // namespace StringUtils

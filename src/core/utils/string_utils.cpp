/** @file string_utils.cpp A text put before another, in one piece. */
#include "core/utils/string_utils.h"

namespace StringUtils {

std::string Prefixed(std::string_view prefix, std::string_view text) {
    std::string joined;
    joined.reserve(prefix.size() + text.size());
    joined.append(prefix);
    joined.append(text);
    return joined;
}

}  // namespace StringUtils

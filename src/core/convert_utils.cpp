/** @file convert_utils.cpp The error entry of an enumeration name nobody has. */
#include "core/convert_utils.h"

#include <string>

#include "core/console.h"

namespace ConvertUtils {

void ReportUnknownName(std::string_view text) {
    Console::Error("[ConvertUtils] no enumeration value is named " + std::string(text));
}

}  // namespace ConvertUtils

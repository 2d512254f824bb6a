/** @file client_version.cpp Fuzz target: arbitrary text as the application version. */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/client_version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int number = ParseClientVersion(std::string_view(reinterpret_cast<const char*>(data), size));
    if (number < 0 || number > 99999 * 10000 + 99999 * 100 + 99999) __builtin_trap();
    return 0;
}

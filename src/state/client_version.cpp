/** @file client_version.cpp Version parsing. */
#include "state/client_version.h"

#include <charconv>
#include <string>

#include "core/console.h"

int ParseClientVersion(std::string_view version) {
    int parts[3] = {0, 0, 0};
    bool complete = true;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        if (start > version.size()) {
            complete = false;
            break;
        }
        const std::size_t dot = version.find('.', start);
        const std::string_view part = version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size() || value < 0 || value > 99999) {
            complete = false;
            value = 0;
        }
        parts[i] = value;
        start = dot == std::string_view::npos ? version.size() + 1 : dot + 1;
    }
    if (!complete) {
        Console::Warning("[ApplicationManager] Application version \"" + std::string(version) +
                         "\" is not of the form a.b.c; missing parts count as 0");
    }
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

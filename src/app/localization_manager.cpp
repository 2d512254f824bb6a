/** @file localization_manager.cpp Key texts with composite formatting. */
#include "app/localization_manager.h"

#include <charconv>

namespace {

// "{N}" takes argument N; "{{" and "}}" are braces; anything malformed stays as written.
std::string Format(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = text.find('}', i);
            std::size_t index = 0;
            if (close != std::string::npos) {
                const char* first = text.data() + i + 1;
                const char* last = text.data() + close;
                auto [end, ec] = std::from_chars(first, last, index);
                // The number must fill the braces and be in range. With one argument "{0}" is
                // replaced, while "{1}", "{}" and "{0:x}" are copied as written.
                if (ec == std::errc() && end == last && index < args.size()) {
                    out += args[index];
                    // The loop's own increment then steps past the brace; inserted text is not
                    // scanned again.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

std::string LocalizationManager::Get(const std::string& key, const std::vector<std::string>& args) {
    if (key.find_first_not_of(" \t\r\n") == std::string::npos) return {};
    // Without arguments no formatting runs, so doubled braces stay doubled.
    return args.empty() ? key : Format(key, args);
}

void LocalizationManager::ClearCache() {}

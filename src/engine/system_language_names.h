/** @file system_language_names.h The member names of the system languages ("English", "Russian"). */
#pragma once

#include <array>
#include <string>

#include "engine/system_language.h"

namespace engine {

/// The value's member name; the number as text for a value outside the list.
inline std::string ToString(SystemLanguage language) {
    static constexpr std::array<const char*, 43> kNames{
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan",
        "Chinese", "Czech", "Danish", "Dutch", "English", "Estonian",
        "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
        "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean",
        "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian",
        "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish",
        "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
        "Unknown",
    };
    const int value = static_cast<int>(language);
    return value >= 0 && value < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(value)]
                                                                 : std::to_string(value);
}

}  // namespace engine

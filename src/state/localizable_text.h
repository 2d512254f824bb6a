/** @file localizable_text.h A text named by its localisation key, made on any thread and localised on the main one. */
#pragma once

#include <string>
#include <vector>

/// Workers return these instead of texts, because localisation is main-thread only.
struct LocalizableText {
    std::string key;
    std::vector<std::string> args;
    /// What went wrong, for the log and the error dialog's technical part.
    std::string techInfo;

    /// The text in the current language; main thread only.
    std::string Localize() const;
};

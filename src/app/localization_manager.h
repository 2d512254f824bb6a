/** @file localization_manager.h User-visible texts by key (for now: every key is its own text). */
#pragma once

#include <string>
#include <vector>

/// Answers as the real lookup does for a key it has no row for: the key itself, formatted with
/// the arguments ("{0}", "{1}" ...), and the empty text for an empty key.
class LocalizationManager {
public:
    static std::string Get(const std::string& key, const std::vector<std::string>& args = {});
    /// Forgets looked-up rows; the screen stack calls it whenever it shows a screen.
    static void ClearCache();
};

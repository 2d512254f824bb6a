/** @file render_settings.h Process-wide rendering switches: fog and the global shader keywords. */
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Main thread only, as rendering is.
class RenderSettings {
public:
    static bool fog;

    static void EnableKeyword(std::string_view keyword) { Keywords().emplace(keyword); }
    static void DisableKeyword(std::string_view keyword) { Keywords().erase(std::string(keyword)); }
    static bool IsKeywordEnabled(std::string_view keyword) { return Keywords().count(std::string(keyword)) != 0; }
    /// Back to the start state: fog on, no keywords (tests, a new engine).
    static void Reset() {
        fog = true;
        Keywords().clear();
    }

private:
    static std::set<std::string>& Keywords() {
        static std::set<std::string> keywords;
        return keywords;
    }
};

inline bool RenderSettings::fog = true;

}  // namespace engine

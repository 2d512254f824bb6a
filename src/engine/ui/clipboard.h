/** @file clipboard.h The device's text clipboard. */
#pragma once

#include <string>

namespace engine::ui {

/// One per process; main thread only.
class Clipboard {
public:
    static void SetText(std::string text) { text_() = std::move(text); }
    static const std::string& GetText() { return text_(); }

private:
    static std::string& text_() {
        static std::string text;
        return text;
    }
};

}  // namespace engine::ui

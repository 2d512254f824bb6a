/** @file game_error_event.h The event by which any part reports a failure the player must see. */
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/event.h"

/// Made by the sender with the localised message and, optionally, a technical text; making it
/// logs the failure. The UI controller shows it in the error dialog.
class GameErrorEvent : public Events::Event {
public:
    static constexpr const char* ID = "GameErrorEvent";

    /// Set by the UI framework, which lives above this: none while no UI lives, else the type of
    /// the screen on top (empty without one). With a UI, an event without a technical text takes
    /// the call stack.
    static inline std::function<std::optional<std::string>()> UiScreen;

    GameErrorEvent(std::string text, std::string techInfo = {});

    std::string text;
    std::string techInfo;
};

/// Raises "error_save_file" for a file that could not be written; `source` names the writer
/// ("[ScreenshotUtils]") in the technical text.
void RaiseFileWriteError(const std::filesystem::path& file, std::string_view source);

/** @file game_error_event.cpp The screen line, the call stack and the log entry of a failure. */
#include "state/game_error_event.h"

#include "core/console.h"
#include "core/event_manager.h"
#include "core/stack_trace.h"
#include "state/localization_manager.h"

GameErrorEvent::GameErrorEvent(std::string text_, std::string techInfo_) : Event(ID) {
    std::string screenLine;
    if (const auto screen = UiScreen ? UiScreen() : std::nullopt) {
        if (!screen->empty()) screenLine = LocalizationManager::Get("error_info_screen", {*screen});
        if (techInfo_.empty()) techInfo_ = CurrentStackTrace();
    }
    text = std::move(text_);
    techInfo = std::move(techInfo_);
    Console::Error(text + (screenLine.empty() ? "" : "\n" + screenLine) + "\r\n" + techInfo,
                   ConsoleChannelType::Default);
}

void RaiseFileWriteError(const std::filesystem::path& file, std::string_view source) {
    GameErrorEvent error(LocalizationManager::Get("error_save_file", {file.filename().string()}),
                         std::string(source) + " " + file.string() + " cannot be written");
    EventManager::DispatchEvent(error);
}

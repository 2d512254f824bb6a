/** @file game_error_event.cpp The error's log entry, with the screen it happened on. */
#include "app/game_error_event.h"

#include <execinfo.h>

#include <cstdlib>

#include "app/console.h"
#include "ui/ui_controller.h"

namespace {

// Building the event logs it at once: message and technical text go to the console as one error
// entry. When the sender gives no technical text and a UI controller exists, the current call
// stack is stored in the event's techInfo instead, so whoever receives the event sees it too.
std::string CurrentStackTrace() {
    void* frames[48];
    const int count = ::backtrace(frames, 48);
    char** symbols = ::backtrace_symbols(frames, count);
    if (!symbols) return {};
    std::string trace;
    for (int i = 1; i < count; ++i) {  // the first frame is this function
        trace += symbols[i];
        trace += '\n';
    }
    // backtrace_symbols returns a single malloc'd block that also holds the strings, so one free
    // releases them all, and only after they have been copied into the trace.
    std::free(symbols);
    return trace;
}

}  // namespace

GameErrorEvent::GameErrorEvent(std::string message, std::string technical)
    : Event(ID), text(std::move(message)), techInfo(std::move(technical)) {
    std::string screenLine;
    if (UiController::IsInstantiated()) {
        if (techInfo.empty()) techInfo = CurrentStackTrace();
    }
    std::string entry = text;
    if (!screenLine.empty()) entry += "\n" + screenLine;
    entry += "\r\n" + techInfo;
    Console::Error(entry, ConsoleChannelType::Default);
}

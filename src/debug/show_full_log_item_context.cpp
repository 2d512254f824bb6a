/** @file show_full_log_item_context.cpp One line of the log viewer. */
#include "debug/show_full_log_item_context.h"

#include <cstdio>
#include <ctime>

// Turns a log entry, or a bare text and date, into the observable values that one row displays.
// The other constructors delegate to this one, so prefix and separator rules are applied in a
// single place. The separator test looks at the raw text, because Text already begins with the
// coloured prefix.
ShowFullLogItemContext::ShowFullLogItemContext(ConsoleLogType type, const std::string& text, const std::string& date) {
    LogType = type;
    Text = Prefix(type) + text;
    Date = date;
    IsSeparator = text == "-";
}

ShowFullLogItemContext::ShowFullLogItemContext(const ConsoleLog& entry)
    : ShowFullLogItemContext(entry.LogType, entry.Text, FormatDate(entry.Date)) {}

std::string ShowFullLogItemContext::Prefix(ConsoleLogType type) {
    switch (type) {
        case ConsoleLogType::Info: return "<color=orange><b>></b></color> <color=#5998ff><b>[Info]</b></color> ";
        case ConsoleLogType::Warning: return "<color=orange><b>></b></color> <color=#ffcb49><b>[Warning]</b></color> ";
        case ConsoleLogType::Error: return "<color=orange><b>></b></color> <color=#b50707><b>[Error]</b></color> ";
        // Log shares the final return with values outside the enum, so a string is returned for
        // those too.
        case ConsoleLogType::Log: break;
    }
    return "<color=orange><b>></b></color> <color=#eeeeee><b>[Log]</b></color> ";
}

std::string ShowFullLogItemContext::FormatDate(std::chrono::system_clock::time_point date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    // This form fills the caller's own struct instead of a static one shared between threads.
    localtime_r(&seconds, &local);
    // A time such as "[09:05:07]" takes 10 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "[%02d:%02d:%02d]", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

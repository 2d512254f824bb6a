/** @file log.h The engine's own log, with a threaded callback that the game may hook. */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Kinds of log entries, numbered as the engine reports them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

/// Process-wide and safe from any thread. Callbacks run on the thread that logs.
class Log {
public:
    using Callback = std::function<void(const std::string& text, const std::string& stack, LogType type)>;
    using CallbackId = std::uint64_t;

    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    static void Exception(std::string_view text, std::string_view stack = {}) {
        Write(LogType::Exception, text, stack);
    }
    static void Write(LogType type, std::string_view text, std::string_view stack = {});

    /// Hooks every entry, from whichever thread writes it.
    static CallbackId AddThreadedCallback(Callback callback);
    static void RemoveThreadedCallback(CallbackId id);

    /// Where entries are printed (stderr by default); none silences the engine's log.
    using Sink = std::function<void(LogType type, const std::string& text)>;
    static void SetSink(Sink sink);
};

}  // namespace engine

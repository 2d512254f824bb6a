/** @file console.h The in-game log: recent entries in memory, each announced as "ConsoleLog". */
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/event.h"

enum class ConsoleLogType { Log = 0, Info = 1, Warning = 2, Error = 3 };

enum class ConsoleChannelType {
    Default = 0,
    Resources = 10,
    Network = 20,
    Debug = 30,
    Stopwatch = 40,
    Benchmark = 50,
    MemoryLeak = 60,
    Advertising = 70,
    Integration = 80,
    Purchase = 90,
    TrackUtility = 100,
    Notifications = 110,
    Audio = 120,
};

/// One entry; `Date` is the device's local clock when it was made.
struct ConsoleLog {
    ConsoleLog(ConsoleLogType type, std::string text, ConsoleChannelType channel);
    std::chrono::system_clock::time_point Date;
    ConsoleLogType LogType;
    std::string Text;
    ConsoleChannelType Channel;
};

class ConsoleLogEvent : public Events::Event {
public:
    static constexpr const char* ID = "ConsoleLog";
    ConsoleLogEvent(ConsoleLogType logType, std::string text)
        : Event(ID), LogType(logType), Text(std::move(text)) {}
    ConsoleLogType LogType;
    std::string Text;
};

/// Active only while `IsDebugLog` is on (the game's debug-log flag). Safe from any thread: the list is locked,
/// and an entry made off the main thread is announced on the main loop's next frame with an event
/// of its own, so no listener sees another entry's text.
class Console {
public:
    static constexpr std::size_t kMaxTextLength = 16000;
    static constexpr std::size_t kMaxEntries = 200;  // one more is kept: the oldest goes only past 200
    /// Read from any thread.
    static inline std::atomic<bool> IsDebugLog{false};

    static void Log(std::string_view text, ConsoleChannelType channel = ConsoleChannelType::Default);
    static void Info(std::string_view text, ConsoleChannelType channel = ConsoleChannelType::Default);
    static void Warning(std::string_view text, ConsoleChannelType channel = ConsoleChannelType::Default);
    static void Error(std::string_view text, ConsoleChannelType channel = ConsoleChannelType::Default);
    static void UnhandledError(std::string_view text, ConsoleChannelType channel = ConsoleChannelType::Default);

    /// A copy of the kept entries, oldest first (a copy, since other threads may add meanwhile).
    static std::vector<ConsoleLog> GetFullConsoleLog();
    static void Clear();

    static Console& instance();
    void AddConsoleLog(ConsoleLog entry);
    void ClearConsoleLog();
    std::vector<ConsoleLog> FullLog() const;

private:
    static void Add(ConsoleLogType type, std::string_view text, ConsoleChannelType channel);

    mutable std::mutex mutex_;
    std::vector<ConsoleLog> fullLog_;
};

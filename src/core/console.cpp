/** @file console.cpp Bounded entry list and the shared announcement event. */
#include "core/console.h"

#include <memory>

#include "core/event_manager.h"
#include "engine/main_thread_queue.h"

namespace {
// Collects log entries and announces them. The public severity methods all go through Add, which
// does nothing while the debug flag is off, otherwise shortens the text, stores an entry in the
// singleton's locked list and then sends an event. On the main thread that is this one reused
// event object, filled anew for each entry; other threads queue a freshly allocated one.
ConsoleLogEvent& consoleLogEvent() {
    static ConsoleLogEvent e(ConsoleLogType::Info, "");
    return e;
}
}  // namespace

ConsoleLog::ConsoleLog(ConsoleLogType type, std::string text, ConsoleChannelType channel)
    : Date(std::chrono::system_clock::now()), LogType(type), Text(std::move(text)), Channel(channel) {}

Console& Console::instance() {
    static Console console;
    return console;
}

void Console::Log(std::string_view text, ConsoleChannelType channel) { Add(ConsoleLogType::Log, text, channel); }
void Console::Info(std::string_view text, ConsoleChannelType channel) { Add(ConsoleLogType::Info, text, channel); }
void Console::Warning(std::string_view text, ConsoleChannelType channel) {
    Add(ConsoleLogType::Warning, text, channel);
}
void Console::Error(std::string_view text, ConsoleChannelType channel) { Add(ConsoleLogType::Error, text, channel); }
void Console::UnhandledError(std::string_view text, ConsoleChannelType channel) {
    // Stored with the same type as Error, so the list does not tell the two apart.
    Add(ConsoleLogType::Error, text, channel);
}

void Console::Add(ConsoleLogType type, std::string_view text, ConsoleChannelType channel) {
    // Relaxed order is enough, since the flag does not publish any other data.
    if (!IsDebugLog.load(std::memory_order_relaxed)) return;
    std::string cut(text.substr(0, kMaxTextLength));
    // The entry takes a copy of the text, because it is moved into the event below. The list's
    // lock is released before the event goes out, so a listener can read the log without blocking
    // on it.
    instance().AddConsoleLog(ConsoleLog(type, cut, channel));
    if (engine::MainThreadQueue::IsMainThread()) {
        auto& e = consoleLogEvent();
        e.LogType = type;
        e.Text = std::move(cut);
        EventManager::DispatchEvent(e);
    } else {
        EventManager::DispatchEventFromAnyThread(std::make_shared<ConsoleLogEvent>(type, std::move(cut)));
    }
}

void Console::AddConsoleLog(ConsoleLog entry) {
    std::lock_guard lock(mutex_);
    // The check runs before the insertion: with 200 entries nothing is erased and the list grows
    // to 201; from then on each addition first drops the front one.
    if (fullLog_.size() > kMaxEntries) fullLog_.erase(fullLog_.begin());
    fullLog_.push_back(std::move(entry));
}

void Console::ClearConsoleLog() {
    std::lock_guard lock(mutex_);
    fullLog_.clear();
}

std::vector<ConsoleLog> Console::FullLog() const {
    std::lock_guard lock(mutex_);
    return fullLog_;
}

std::vector<ConsoleLog> Console::GetFullConsoleLog() { return instance().FullLog(); }
void Console::Clear() { instance().ClearConsoleLog(); }

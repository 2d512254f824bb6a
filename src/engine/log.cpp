/** @file log.cpp The engine's log: a locked callback list, copied before each call. */
#include "engine/log.h"

#include <iostream>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Passes each entry to one sink and then to the registered callbacks, on the calling thread. Write
// takes both pointers under the mutex but calls them after releasing it, so a callback may itself
// log or change the hooks without deadlock. An entry under way keeps the list it started with.
struct Registry {
    std::mutex mutex;
    std::uint64_t nextId = 1;
    // Replaced, never changed in place, so a writer can call a snapshot without the lock.
    std::shared_ptr<const std::vector<std::pair<Log::CallbackId, Log::Callback>>> callbacks =
        std::make_shared<std::vector<std::pair<Log::CallbackId, Log::Callback>>>();
    std::shared_ptr<const Log::Sink> sink = std::make_shared<Log::Sink>([](LogType type, const std::string& text) {
        std::cerr << ToString(type) << ": " << text << '\n';
    });
};

Registry& registry() {
    // Built on first use, so logging also works while other files' statics are being initialized.
    static Registry r;
    return r;
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "log";
        case LogType::Exception: return "exception";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "log";
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
    auto& r = registry();
    decltype(r.callbacks) callbacks;
    decltype(r.sink) sink;
    {
        std::lock_guard lock(r.mutex);
        callbacks = r.callbacks;
        sink = r.sink;
    }
    const std::string textCopy(text);
    // Calling an empty std::function throws, so the function is tested as well as the pointer.
    // With an empty sink the callbacks still run.
    if (sink && *sink) (*sink)(type, textCopy);
    const std::string stackCopy(stack);
    for (const auto& [id, callback] : *callbacks) callback(textCopy, stackCopy, type);
}

Log::CallbackId Log::AddThreadedCallback(Callback callback) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto next = std::make_shared<std::vector<std::pair<CallbackId, Callback>>>(*r.callbacks);
    // Ids count up and are not reused after a removal, so an old id cannot remove a newer
    // callback.
    const CallbackId id = r.nextId++;
    next->emplace_back(id, std::move(callback));
    r.callbacks = std::move(next);
    return id;
}

void Log::RemoveThreadedCallback(CallbackId id) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto next = std::make_shared<std::vector<std::pair<CallbackId, Callback>>>(*r.callbacks);
    // An unknown id erases nothing. A Write that already took its snapshot can still call the
    // removed callback after this returns.
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    r.callbacks = std::move(next);
}

void Log::SetSink(Sink sink) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.sink = std::make_shared<const Sink>(std::move(sink));
}

}  // namespace engine

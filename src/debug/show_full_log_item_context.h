/** @file show_full_log_item_context.h One line of the log viewer. */
#pragma once

#include <chrono>
#include <string>

#include "core/console.h"
#include "engine/ui/view_model.h"

class ShowFullLogItemContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    Property<ConsoleLogType> LogType{this, "LogType", ConsoleLogType::Log};
    /// The type's prefix, then the stored text.
    Property<std::string> Text{this, "Text"};
    /// "[HH:mm:ss]", or empty for a separator.
    Property<std::string> Date{this, "Date"};
    Property<bool> IsSeparator{this, "IsSeparator"};

    ShowFullLogItemContext(ConsoleLogType type, const std::string& text, const std::string& date);
    explicit ShowFullLogItemContext(const ConsoleLog& entry);
    ShowFullLogItemContext(const std::string& text, const std::string& date)
        : ShowFullLogItemContext(ConsoleLogType::Log, text, date) {}

    static std::string Prefix(ConsoleLogType type);
    /// "[HH:mm:ss]" of the local time.
    static std::string FormatDate(std::chrono::system_clock::time_point date);
};

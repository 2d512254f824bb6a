/** @file console_capture.h Turns the in-game log on for a test and reads back what it kept. */
#pragma once

#include <string>
#include <vector>

#include "core/console.h"

namespace testing_support {

class ConsoleCapture {
public:
    ConsoleCapture() : was_(Console::IsDebugLog.load()) {
        Console::IsDebugLog = true;
        Console::Clear();
    }
    ~ConsoleCapture() {
        Console::Clear();
        Console::IsDebugLog = was_;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const ConsoleLog& entry : Console::GetFullConsoleLog())
            if (entry.LogType == ConsoleLogType::Error) texts.push_back(entry.Text);
        return texts;
    }
    std::string AllText() const {
        std::string all;
        for (const ConsoleLog& entry : Console::GetFullConsoleLog()) all += entry.Text + "\n";
        return all;
    }

private:
    bool was_;
};

}  // namespace testing_support

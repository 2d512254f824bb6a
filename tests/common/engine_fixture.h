/** @file engine_fixture.h A fresh engine with a temporary data folder for each test. */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"

namespace testing_support {

/// A folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() / ("nightlane-test-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::filesystem::path AssetsFolder() {
    const char* assets = std::getenv("NIGHTLANE_ASSETS");
    return assets ? std::filesystem::path(assets) : std::filesystem::path(NIGHTLANE_SOURCE_DIR) / "assets";
}

/// Frame lengths at 30 and 60 frames a second.
inline constexpr float k30 = 1.0f / 30;
inline constexpr float k60 = 1.0f / 60;

/// The first object named `name` at or under `root`, depth first; null when there is none.
inline engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (engine::GameObject* child : root.children())
        if (engine::GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

/// The text shown by the object named `name` under `root`, or "(no NAME)".
inline std::string TextOf(engine::GameObject& root, const std::string& name) {
    engine::GameObject* object = FindNamed(root, name);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "(no " + name + ")";
}

/// Owns one engine per test; frames of 1/30 s by default.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Log::SetSink(nullptr);
        engine_ = std::make_unique<engine::Engine>(engine::Paths{data_.path(), AssetsFolder()});
    }
    ~EngineTest() override {
        if (beforeEngineEnds) beforeEngineEnds();
        engine_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    void Frames(int count, float seconds = 1.0f / 30) { engine_->RunFixed(count, seconds); }
    const std::filesystem::path& dataFolder() const { return data_.path(); }
    /// Ends this engine and starts another on the same folders (a restart of the program).
    void Restart() {
        if (beforeEngineEnds) beforeEngineEnds();
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::Paths{data_.path(), AssetsFolder()});
    }

    /// Runs before an engine ends (a restart, the test's end): work the game left on other threads
    /// must be done with the engine, the globals and the data folder first.
    std::function<void()> beforeEngineEnds;

private:
    TempFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};

/// Collects the engine's log entries while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::AddThreadedCallback([this](const std::string& text, const std::string&, engine::LogType type) {
            entries.push_back({type, text});
        });
    }
    ~LogCapture() { engine::Log::RemoveThreadedCallback(id_); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& e : entries) n += e.text == text;
        return n;
    }
    struct Entry {
        engine::LogType type;
        std::string text;
    };
    std::vector<Entry> entries;

private:
    engine::Log::CallbackId id_;
};

}  // namespace testing_support

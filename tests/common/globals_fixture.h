/** @file globals_fixture.h An engine with the localisation woken and the file paths set, and a recorder of error events. */
#pragma once

#include <string>
#include <vector>

#include "app/game_templates.h"
#include "common/engine_fixture.h"
#include "core/console.h"
#include "core/do_in_background.h"
#include "core/event_manager.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "state/localization_manager.h"

namespace testing_support {

/// Records every "GameErrorEvent" while it lives.
class ErrorEvents {
public:
    ErrorEvents() { EventManager::AddEventListener(GameErrorEvent::ID, Handler()); }
    ~ErrorEvents() { EventManager::RemoveEventListener(GameErrorEvent::ID, Handler()); }
    ErrorEvents(const ErrorEvents&) = delete;
    ErrorEvents& operator=(const ErrorEvents&) = delete;

    struct Entry {
        std::string text;
        std::string techInfo;
    };
    std::vector<Entry> entries;

private:
    void On(Events::Event& e) {
        auto& error = static_cast<GameErrorEvent&>(e);
        entries.push_back({error.text, error.techInfo});
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &ErrorEvents::On); }
};

/// The global state starts empty for each test; the in-game log records.
class GlobalsTest : public EngineTest {
protected:
    GlobalsTest() {
        ResetGlobals();
        GlobalData::IsDebugLog = true;
        auto& object = engine().CreateObject("Localization");
        engine().BeginBuild();
        auto& localization = object.AddComponent<LocalizationManager>();
        localization.SystemMessages =
            engine().resources().Load<engine::TextAsset>(LocalizationManager::SYSTEM_MESSAGES_PATH);
        engine().EndBuild();
        GlobalSettings::Initialize();
        // As the shell does at start: the game's templates come with every UI controller.
        GameTemplates::Install();
        beforeEngineEnds = [] { DoInBackground::WaitForAll(10); };
    }
    ~GlobalsTest() override {
        DoInBackground::WaitForAll(10);  // a profile load or save in flight reads the globals
        ResetGlobals();
    }

    static void ResetGlobals() {
        GlobalData::GameSettings.reset();
        GlobalData::Configurations.reset();
        GlobalData::IsDebugLog = false;
        LocalizationManager::SetCurrentLanguage(engine::SystemLanguage::English);
        LocalizationManager::ClearCache();
        Console::Clear();
    }
    static bool Logged(const std::string& part) {
        for (const auto& e : Console::GetFullConsoleLog())
            if (e.Text.find(part) != std::string::npos) return true;
        return false;
    }

    ErrorEvents errors;
};

}  // namespace testing_support

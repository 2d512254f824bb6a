/** @file ui_fixture.h An engine with a UI controller, recorded sounds and the in-game log on. */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/game_templates.h"
#include "common/engine_fixture.h"
#include "core/console.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/global_data.h"
#include "ui/screen_controller.h"
#include "ui/ui_controller.h"
#include "ui/ui_sound.h"

namespace ui_testing {

/// Counts its set-ups and keeps the last data object.
class RecordingScreen : public ScreenController {
public:
    int initializeCalls = 0;
    std::any lastData;
    void Initialize(const std::any& data) override {
        ++initializeCalls;
        lastData = data;
        ScreenController::Initialize(data);
    }
};

/// A screen that is not a RecordingScreen.
class OtherScreen : public ScreenController {};

/// Runs routines for a test.
class Runner : public engine::Component {};

class UiTest : public testing_support::EngineTest {
protected:
    UiTest() {
        GlobalData::IsDebugLog = true;
        Console::Clear();
        UiSound::SetPlayer([this](const std::string& clip) { sounds.push_back(clip); });
        // As the shell does at start: the game's templates come with the UI controller.
        GameTemplates::Install();
        auto& object = engine().CreateObject("UiController");
        ui = &object.AddComponent<UiController>();
        runner = &engine().CreateObject("Runner").AddComponent<Runner>();
        for (ScreenType type :
             {ScreenType::Map, ScreenType::Garage, ScreenType::Style, ScreenType::Race})
            engine::ui::RegisterTemplate("Ui/Screens/" + ToString(type),
                                         [](engine::GameObject& root) {
                                             root.AddComponent<engine::ui::RectTransform>();
                                             root.AddComponent<RecordingScreen>();
                                         });
    }
    ~UiTest() override {
        UiSound::SetPlayer(nullptr);
        GlobalData::IsDebugLog = false;
    }

    std::vector<ScreenType> Stack() const {
        std::vector<ScreenType> types;
        for (ScreenController* s : ui->Screens()) types.push_back(s->Type);
        return types;
    }
    RecordingScreen* Screen(ScreenType type) const {
        return ui->GetOpenedScreen<RecordingScreen>(type);
    }
    /// Opens each type over the last, keeping history.
    void Build(const std::vector<ScreenType>& types) {
        for (ScreenType type : types) ui->ShowScreen(type, {}, true);
    }
    bool Logged(const std::string& part) const {
        for (const auto& entry : Console::GetFullConsoleLog())
            if (entry.Text.find(part) != std::string::npos) return true;
        return false;
    }

    UiController* ui = nullptr;
    Runner* runner = nullptr;
    std::vector<std::string> sounds;
};

}  // namespace ui_testing

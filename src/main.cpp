/** @file main.cpp The nightlane program: starts the engine, loads the start-up scene and runs frames. */
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/console.h"
#include "app/event_manager.h"
#include "app/startup_scene.h"
#include "engine/engine.h"
#include "ui/terminal/terminal_front_end.h"
#include "ui/terminal/ui_tree_picture.h"

#ifndef NIGHTLANE_VERSION
#define NIGHTLANE_VERSION "0.0.0"
#endif

namespace {

constexpr int kFrameRate = 30;

// The in-game log goes to standard error, so the screen on standard output can be read alone.
void PrintConsoleLine(Events::Event& e) {
    std::cerr << static_cast<ConsoleLogEvent&>(e).Text << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const CommandLine options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!error.empty()) {
        std::cerr << "nightlane: " << error << " (try 'nightlane --help')\n";
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "nightlane " << NIGHTLANE_VERSION << '\n';
        return 0;
    }

    engine::Paths paths = engine::Paths::Defaults();
    if (options.dataFolder) paths.persistentDataPath = *options.dataFolder;
    if (options.assetsFolder) paths.resourcesPath = *options.assetsFolder;

    engine::Engine engine(paths);
    engine.device().applicationVersion = NIGHTLANE_VERSION;
    EventManager::AddEventListener(ConsoleLogEvent::ID, Events::EventHandler::Function(&PrintConsoleLine));

    StartupScene::Register(engine);
    engine.LoadScene(StartupScene::kName);
    TerminalFrontEnd::Install(std::cin, std::cout);
    UiTreePicture::Install();

    if (options.frames > 0) {
        engine.RunFixed(static_cast<int>(options.frames), 1.0f / kFrameRate);
    } else {
        engine.RunRealtime(kFrameRate);
    }
    engine.SendApplicationQuit();
    return 0;
}

/** @file main.cpp The nightlane program: starts the engine, loads the start-up scene and runs frames. */
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "debug_build_settings.h"
#include "app/command_line.h"
#include "app/generate_origin_command.h"
#include "app/generate_race_command.h"
#include "app/race_command.h"
#include "app/startup_scene.h"
#include "audio/audio_controller.h"
#include "cameras/orbit/menu_camera_trace.h"
#include "core/console.h"
#include "core/do_in_background.h"
#include "core/event_manager.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/social_sign_in.h"
#include "platform/store_service.h"
#include "race/screens/camera/camera_trace.h"
#include "race/screens/camera/race_camera.h"
#include "server/network_manager.h"
#include "state/global_data.h"
#include "ui/terminal/raw_terminal.h"
#include "ui/terminal/rich_text_renderer.h"
#include "ui/terminal/terminal_front_end.h"
#include "ui/terminal/terminal_log.h"
#include "ui/terminal/ui_tree_picture.h"

#ifndef NIGHTLANE_VERSION
#define NIGHTLANE_VERSION "0.0.0"
#endif

namespace {

// The frame length of `--frames N`; the real-time loop follows the settings instead.
constexpr int kFrameRate = 30;

volatile std::sig_atomic_t quitSignal = 0;

// The terminal gets its mode back at once, so a second signal, which ends the process, cannot
// leave it raw.
extern "C" void OnQuitSignal(int signal) {
    RawTerminal::RestoreNow();
    quitSignal = signal;
}

// A crash puts the terminal's mode back, then ends the process as the signal would.
extern "C" void OnFatalSignal(int signal) {
    RawTerminal::RestoreNow();
    std::raise(signal);
}

// SIGTERM, SIGINT and SIGHUP end the game as its own quit does, saving on the way out. Only
// the first is caught: a second one ends the process at once.
void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Every way out of the program, a fatal one too, leaves the terminal as it found it.
void RestoreTheTerminalOnFatalErrors() {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT}) sigaction(signal, &action, nullptr);
    std::atexit(&RawTerminal::RestoreNow);
    std::set_terminate([] {
        RawTerminal::RestoreNow();
        std::abort();
    });
}

/// Turns a caught signal into the engine's quit at the next frame.
class QuitSignalWatcher : public engine::Component {
protected:
    void Update() override {
        if (quitSignal) engine::Engine::Current().Quit();
    }
};

// The log: standard error, or a file (`--log`, or the data folder's when standard error is the
// screen the game draws on).
std::ostream* logOut = &std::cerr;
TerminalStyle logStyle = TerminalStyle::Plain;

// The in-game log goes apart from the screen on standard output, so that can be read alone.
void PrintConsoleLine(Events::Event& e) {
    *logOut << RichTextRenderer::Render(static_cast<ConsoleLogEvent&>(e).Text, logStyle) << '\n';
}

// The engine's own log shares it, and the game's markup with it.
void PrintEngineLogEntries() {
    engine::Log::SetSink([](engine::LogType type, const std::string& text) {
        *logOut << engine::ToString(type) << ": " << RichTextRenderer::Render(text, logStyle) << '\n';
    });
}

// Where the log goes; false, with the reason printed, when its file cannot be written.
bool ChooseTheLog(const CommandLine& options, const std::filesystem::path& dataFolder, std::ofstream& file) {
    logStyle = RichTextRenderer::StyleFor(STDERR_FILENO);
    std::string error;
    if (options.log && *options.log != "-") {
        file.open(*options.log, std::ios::binary | std::ios::app);
        if (!file) error = "cannot write the log '" + *options.log + "'";
    } else if (!options.log && TerminalLog::SameTerminal(STDOUT_FILENO, STDERR_FILENO)) {
        file = TerminalLog::OpenRunLog(dataFolder, error);
    } else {
        return true;
    }
    if (!error.empty()) {
        std::cerr << "nightlane: " << error << '\n';
        return false;
    }
    // Each line is written at once, so a crash keeps the lines before it.
    file << std::unitbuf;
    // A new player's load clears the data folder: the logs being written there are no save.
    if (options.log)
        GlobalData::keptOnClear = {*options.log};
    else
        GlobalData::keptOnClear = {dataFolder / TerminalLog::kFileName, dataFolder / TerminalLog::kPreviousFileName};
    logOut = &file;
    logStyle = TerminalStyle::Plain;
    return true;
}

TerminalSize SizeOfTheTerminal() {
    winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {};
    return {size.ws_col, size.ws_row};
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
    if (options.debugMenu && !NIGHTLANE_DEBUG_TOOLS) {
        std::cerr << "nightlane: --debug-menu: this build has no debug tools (NIGHTLANE_DEBUG_TOOLS is off)\n";
        return 2;
    }
    if (options.version) {
        std::cout << "nightlane " << NIGHTLANE_VERSION << '\n';
        return 0;
    }

    engine::Paths paths = engine::Paths::Defaults();
    if (options.dataFolder) paths.persistentDataPath = *options.dataFolder;
    if (options.assetsFolder) paths.resourcesPath = *options.assetsFolder;

    // It outlives the engine, whose last lines it takes.
    static std::ofstream logFile;
    if (!ChooseTheLog(options, paths.persistentDataPath, logFile)) return 1;
    PrintEngineLogEntries();
    engine::Engine engine(paths);
    // The seed in use is always logged, so any session can be played again with --seed.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::Random::Seed(seed);
    engine::Log::Info("[Random] seed " + std::to_string(seed));
    engine.device().applicationVersion = NIGHTLANE_VERSION;
    EventManager::AddEventListener(ConsoleLogEvent::ID, Events::EventHandler::Function(&PrintConsoleLine));
    if (options.generateRace && GenerateOriginCommand::IsOriginKind(*options.generateRace)) {
        if (options.complexity) {
            std::cerr << "nightlane: --complexity goes with the street race kinds\n";
            return 2;
        }
        return GenerateOriginCommand::RunRace(
            {*options.generateRace, options.row, options.progress, options.track, options.car, options.seed}, std::cout,
            std::cerr);
    }
    if (options.generateRace) {
        if (options.row || options.progress) {
            std::cerr << "nightlane: " << (options.row ? "--row" : "--progress")
                      << " goes with the configured race kinds (Tour, Career, ...)\n";
            return 2;
        }
        return GenerateRaceCommand::Run({*options.generateRace, options.complexity, options.track, options.car, options.seed},
                                        std::cout, std::cerr);
    }
    if (options.generateRewards) {
        return GenerateOriginCommand::RunRewards({*options.generateRewards, *options.result, options.row, options.place,
                                                  options.cars, options.complexity, options.seed},
                                                 std::cout, std::cerr);
    }

    if (options.race) {
        RaceCommand::Options race;
        race.file = *options.race;
        race.seed = seed;
        race.timeout = options.timeout.value_or(race.timeout);
        race.fps = options.fps.value_or(race.fps);
        std::ofstream trace;
        std::optional<CameraTrace> camera;
        if (options.cameraTrace) {
            trace.open(*options.cameraTrace, std::ios::binary | std::ios::trunc);
            if (!trace) {
                std::cerr << "nightlane: cannot write the camera trace '" << *options.cameraTrace << "'\n";
                return 1;
            }
            camera.emplace(trace);
            race.onFrame = [&camera](RaceController&, long frame) {
                if (auto* raceCamera = RaceCamera::Instance()) camera->Write(frame, *raceCamera);
            };
        }
        return RaceCommand::Run(race, std::cin, std::cout, std::cerr);
    }

    // Before the start-up scene, whose silent sign-in asks for it.
    if (options.signIn) {
        platform::SocialSignIn::Instance().SetAvailableAccount(*options.signIn);
        platform::SocialSignIn::Instance().AskSignInAtStart();
    }
    if (options.store)
        StoreService::deviceAnswer = *options.store == "purchased" ? StorePurchaseResult::Purchased
                                   : *options.store == "cancelled" ? StorePurchaseResult::Cancelled
                                   : *options.store == "failed"    ? StorePurchaseResult::Failed
                                                                   : StorePurchaseResult::Unavailable;
    AudioController::SetLogToStandardError(options.soundLog);
    StartupScene::showDebugMenu = options.debugMenu;
    StartupScene::RegisterGame(engine);
    engine.LoadScene(StartupScene::kName);
    std::ofstream menuTrace;
    if (options.cameraTrace) {
        menuTrace.open(*options.cameraTrace, std::ios::binary | std::ios::trunc);
        if (!menuTrace) {
            std::cerr << "nightlane: cannot write the camera trace '" << *options.cameraTrace << "'\n";
            return 1;
        }
        MenuCameraTrace::Install(menuTrace);
    }
    // At a terminal keys are read as they are pressed; a file, a pipe and --frames stay line by line.
    RestoreTheTerminalOnFatalErrors();
    CatchQuitSignals();
    std::optional<RawTerminal> raw;
    if (options.frames == 0 && isatty(STDIN_FILENO)) raw.emplace(STDIN_FILENO);
    const std::optional<int> keys = raw && raw->active() ? std::optional<int>(STDIN_FILENO) : std::nullopt;
    TerminalFrontEnd& frontEnd =
        TerminalFrontEnd::Install(std::cin, std::cout, RichTextRenderer::StyleFor(STDOUT_FILENO), keys);
    // A file of actions under --frames acts on the same frames in every run.
    frontEnd.SetLockstep(options.frames > 0 && !isatty(STDIN_FILENO));
    // On a terminal a view is laid out to its size; a pipe, a file and --frames get every line.
    if (options.frames == 0 && isatty(STDOUT_FILENO)) frontEnd.SetTerminalSize(&SizeOfTheTerminal);
    frontEnd.SetOffThreadWork([] {
        return DoInBackground::AnyRunning() ||
               (NetworkManager::IsInstantiated() && NetworkManager::Instance()->AwaitsTheServer());
    });
    UiTreePicture::Install();
    auto& watcher = engine.CreateObject("QuitSignalWatcher");
    engine.DontDestroyOnLoad(watcher);
    watcher.AddComponent<QuitSignalWatcher>();

    if (options.frames > 0) {
        engine.RunFixed(static_cast<int>(options.frames), 1.0f / kFrameRate);
    } else {
        engine.RunRealtime();
    }
    engine.SendApplicationQuit();
    raw.reset();
    // A deferred save may still be writing on its worker.
    DoInBackground::WaitForAll(10);
    return 0;
}

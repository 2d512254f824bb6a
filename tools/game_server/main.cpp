/** @file main.cpp Command line of the game server: options, start, run until SIGINT or SIGTERM. */
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "build_params.h"
#include "game_server.h"

namespace {

// Builds the server's options from the build's own parameters and the command line, starts the
// server and waits for a signal to stop it. Parameters share one map that BuildParams fills first
// and the arguments then overwrite from left to right, so the last one given for a name wins. The
// stop signals are blocked before the server starts its thread. A bad argument or a failed start
// ends with exit code 2, while --help and a stop by signal end with 0.
constexpr const char* kUsage =
    "usage: nightlane_game_server [options]\n"
    "  --address A           listen on A (default 127.0.0.1, this machine only)\n"
    "  --port N              listen on port N (default 0: any free port)\n"
    "  --db PATH             SQLite file of the server's state (default game_server.sqlite)\n"
    "  --param NAME=VALUE    store a game parameter (game_version, config_version_1, config_key_1, ...)\n"
    "                        in place of what this build serves by itself: game_version 0 and its\n"
    "                        own configuration (config_1, config_version_1, config_key_1)\n"
    "  --param-file NAME=F   store the text of file F as a game parameter (config_1, ...)\n"
    "  --params F            store every member of the JSON object in file F as a game parameter\n"
    "  --help\n"
    "It trusts its clients: see docs/game_server.md before listening beyond this machine.\n";

// Reads the bytes unchanged, without newline translation. When the file cannot be opened, text
// keeps its old content.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

int Fail(const std::string& message) {
    std::cerr << "nightlane_game_server: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    game_server::ServerOptions options;
    // What this build's game needs to play online; each option below replaces what it names.
    std::string buildParamsError;
    options.params = game_server::BuildParams(buildParamsError);
    if (!buildParamsError.empty())
        std::cerr << "nightlane_game_server: " << buildParamsError << "; serving no configuration unless given\n";
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It does not look at what it takes: in "--port --db" the value is "--db", which the digit
        // test then refuses.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--address") {
            if (!value(options.address)) return Fail("--address needs a value");
        } else if (arg == "--port") {
            // The order matters: only one to five digits reach stoi, so it cannot throw. 99999
            // gets that far and fails the range test; "-1" fails the digit test.
            if (!value(v) || v.empty() || v.size() > 5 || v.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(v) > 65535)
                return Fail("--port needs a number from 0 to 65535");
            options.port = static_cast<std::uint16_t>(std::stoi(v));
        } else if (arg == "--db") {
            if (!value(options.database)) return Fail("--db needs a path");
        } else if (arg == "--param" || arg == "--param-file") {
            if (!value(v) || v.find('=') == std::string::npos || v.front() == '=')
                return Fail(arg + " needs NAME=VALUE");
            // The first '=' splits the argument, so "a=b=c" gives name "a" and value "b=c". The
            // value may be empty, the name may not.
            const std::string name = v.substr(0, v.find('='));
            std::string text = v.substr(v.find('=') + 1);
            // For --param-file the value is a path, and text is also where the content goes, so
            // the path is passed as a separate copy.
            if (arg == "--param-file" && !ReadText(std::string(text), text)) return Fail("cannot read " + v);
            options.params[name] = text;
        } else if (arg == "--params") {
            std::string text;
            if (!value(v) || !ReadText(v, text)) return Fail("--params needs a readable JSON file");
            // With false as the last argument malformed JSON gives a discarded value instead of an
            // exception, and the object test below refuses that too.
            auto object = nlohmann::json::parse(text, nullptr, false);
            if (!object.is_object()) return Fail(v + " is not a JSON object");
            // Strings are stored without their quotes and other members as JSON text: {"a": "x",
            // "b": 3} stores x and 3. Names the file does not mention keep their values.
            for (const auto& [name, member] : object.items())
                options.params[name] = member.is_string() ? member.get<std::string>() : member.dump();
        } else {
            return Fail("unknown option " + arg + "\n" + kUsage);
        }
    }

    // Signals are taken by sigwait below, not by whichever thread they happen to hit.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // This has to come before Start, because a new thread inherits the signal mask. A signal that
    // arrives during the start stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    game_server::GameServer server(options);
    try {
        server.Start();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    // An IPv6 address gets brackets, as in [::1], to part its colons from the port.
    std::cout << "listening on ws://" << (options.address.find(':') != std::string::npos ? "[" + options.address + "]" : options.address)
              << ":" << server.Port() << "/" << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}

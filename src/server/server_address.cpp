/** @file server_address.cpp Precedence of the server address settings. */
#include "server/server_address.h"

#include <cstdlib>

#include "engine/engine.h"
#include "server/web_socket_client.h"

namespace {
// Keeps the command-line address, stored only once WebSocketUrl::Parse accepts it, in a
// function-local static that Get consults before the environment and the settings.
std::optional<std::string>& CommandLineValue() {
    static std::optional<std::string> value;
    return value;
}
}  // namespace

namespace ServerAddress {

bool SetCommandLineValue(const std::string& url, std::string& error) {
    if (!WebSocketUrl::Parse(url)) {
        error = "--server takes a ws:// or wss:// address, not '" + url + "'";
        return false;
    }
    CommandLineValue() = url;
    return true;
}

void ClearCommandLineValue() { CommandLineValue().reset(); }

std::optional<std::string> Get() {
    if (CommandLineValue()) return CommandLineValue();
    // A variable that is set but empty counts as absent, and the lookup moves on to the settings.
    if (const char* env = std::getenv(kEnvironmentVariable); env && *env) return std::string(env);
    // Preferences belong to the engine, so they are skipped while none exists.
    if (engine::Engine::Exists()) {
        auto setting = engine::Engine::Current().preferences().GetString(kSettingKey);
        if (!setting.empty()) return setting;
    }
    return std::nullopt;
}

}  // namespace ServerAddress

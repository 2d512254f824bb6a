/** @file tools.cpp Base64 texts and the API level. */
#include "services/wendra/tools.h"

#include <charconv>
#include <sstream>

#include "engine/engine.h"
#include "profile/base64.h"

namespace Wendra::Tools {

std::string Base64Decode(std::string_view text) { return Base64::Decode(text).value_or(std::string{}); }

int GetSDKLevel(std::string_view operatingSystem) {
    std::istringstream pieces{std::string(operatingSystem)};
    std::string piece;
    std::string level = "API-15";
    while (pieces >> piece)
        if (piece.find("API-") != std::string::npos) {
            level = piece;
            break;
        }
    const std::string number = level.substr(level.rfind('-') + 1);
    int value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

int GetSDKLevel() { return GetSDKLevel(engine::Engine::Current().device().operatingSystem); }

}  // namespace Wendra::Tools

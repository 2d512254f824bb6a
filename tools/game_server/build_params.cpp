/** @file build_params.cpp Reads the build's enciphered configuration back to serve it with its version and key. */
#include "build_params.h"

#include <exception>

#include "config/configurations.h"
#include "config/text_parse.h"
#include "engine/file_utils.h"
#include "profile/base64.h"
#include "profile/security_utils.h"
#include "server/network_constants.h"
#include "server/network_manager.h"

#ifndef NIGHTLANE_BUILTIN_CONFIG_TEXT
#error "NIGHTLANE_BUILTIN_CONFIG_TEXT names the enciphered configuration the build makes"
#endif

namespace game_server {
namespace {

// Prepares the parameters that hand the built-in configuration to clients. The file is read,
// deciphered and parsed, and only then are its text, version and key published under names made by
// putting the API version into a pattern. A pattern must contain "{0}", since replace throws when
// find has no match. A failure at any stage sets the error and leaves "game_version" as the only
// entry.
std::string Named(const std::string& pattern, const std::string& api) {
    std::string name = pattern;
    name.replace(name.find("{0}"), 3, api);
    return name;
}

}  // namespace

std::map<std::string, std::string> BuildParams(std::string& error) {
    std::map<std::string, std::string> params{{"game_version", "0"}};
    const auto text = engine::ReadFile(NIGHTLANE_BUILTIN_CONFIG_TEXT);
    if (!text) {
        error = std::string("cannot read the built-in configuration ") + NIGHTLANE_BUILTIN_CONFIG_TEXT;
        return params;
    }
    // Deciphered here with the key it is served with, so a client never gets a pair that fails.
    const std::string key = SecurityUtils::ConfigPassPhrase();
    const auto bytes = Base64::Decode(*text);
    std::string why;
    // Text that is not valid Base64 never reaches Decrypt, so why stays empty and the message ends
    // without a detail.
    const auto document = bytes ? SecurityUtils::Decrypt(*bytes, key, &why) : std::nullopt;
    if (!document) {
        error = std::string("the built-in configuration ") + NIGHTLANE_BUILTIN_CONFIG_TEXT +
                " does not decipher with this build's key" + (why.empty() ? "" : ": " + why);
        return params;
    }
    // Stays 1 when the constant is absent, and a value that does not parse as an integer gives 1
    // too.
    int version = 1;
    try {
        const auto config = Configurations::Load(*document);
        if (auto it = config->Constants_dic.find("configurationVersion"); it != config->Constants_dic.end())
            version = ConfigText::ParseInt(it->second).value_or(1);
    } catch (const std::exception& e) {
        error = std::string("the built-in configuration does not load: ") + e.what();
        return params;
    }
    const std::string api = NetworkManager::kDefaultApiVersion;
    // Publishes the enciphered text exactly as read, not the decoded bytes or the document.
    params[Named(NetworkConstants::PARAM_CONFIG, api)] = *text;
    params[Named(NetworkConstants::PARAM_CONFIG_VERSION, api)] = std::to_string(version);
    params[Named(NetworkConstants::PARAM_CONFIG_KEY, api)] = key;
    return params;
}

}  // namespace game_server

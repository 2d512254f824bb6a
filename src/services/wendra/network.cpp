/** @file network.cpp The post routine and the query text. */
#include "services/wendra/network.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "platform/http_client.h"
#include "services/wendra/core.h"

namespace Wendra::Network {

namespace {

engine::Routine PostRoutine(std::unique_ptr<platform::HttpClient> post, PostResponse callback, std::any tag) {
    while (!post->Poll()) co_yield nullptr;
    Core::Log("WENDRA: server response = " + post->Body());
    Core::Log("WENDRA: server response code = " + post->Status());
    if (callback) callback(post->Status(), post->Body(), tag);
}

}  // namespace

void Post(const std::string& host, const std::string& target, const std::string& body, PostResponse callback,
          std::any tag) {
    const std::string scheme = platform::HttpClient::IsLoopback(host.substr(0, host.rfind(':'))) ? "http://" : "https://";
    Core::Log("WENDRA: url = " + scheme + host + target);
    Core::Log("WENDRA: data = " + body);
    auto post = platform::HttpClient::Post(host, target, body);
    if (post->Done()) {
        Core::Log("WENDRA: exception = " + post->Status());
        if (callback) callback(post->Status(), {}, tag);
        return;
    }
    auto* network = Core::Instance().GetComponent<NetworkComponent>();
    network->StartRoutine(PostRoutine(std::move(post), std::move(callback), std::move(tag)));
}

std::string EscapeDataString(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

std::string BuildPostBody(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string query;
    for (const auto& [key, value] : pairs) {
        if (key.empty() || value.empty()) continue;
        if (!query.empty()) query += '&';
        query += key + "=" + EscapeDataString(value);
    }
    Core::Log("WENDRA: query = " + query);
    return query;
}

}  // namespace Wendra::Network

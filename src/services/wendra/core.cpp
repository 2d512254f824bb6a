/** @file core.cpp The library's scene object and debug lines. */
#include "services/wendra/core.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

#ifndef NIGHTLANE_WENDRA_STATISTICS_HOST
#define NIGHTLANE_WENDRA_STATISTICS_HOST ""
#endif
#ifndef NIGHTLANE_WENDRA_PROMOTION_HOST
#define NIGHTLANE_WENDRA_PROMOTION_HOST ""
#endif

namespace Wendra::Core {

namespace {
bool logIssue = false;
}

void EnableDebug(bool on) { logIssue = on; }
bool IsDebug() { return logIssue; }
std::string Version() { return "2.0.2"; }

engine::GameObject& Instance() {
    auto& engine = engine::Engine::Current();
    if (auto* network = engine.FindObjectOfType<NetworkComponent>()) return network->gameObject();
    engine::GameObject& object = engine.CreateObject("WENDRA");
    object.AddComponent<NetworkComponent>();
    engine.DontDestroyOnLoad(object);
    return object;
}

void Log(std::string_view text) {
    if (logIssue) engine::Log::Info(text);
}

void Warning(std::string_view text) {
    if (logIssue) engine::Log::Warning(text);
}

std::string& StatisticsHost() {
    static std::string host = NIGHTLANE_WENDRA_STATISTICS_HOST;
    return host;
}

std::string& PromotionHost() {
    static std::string host = NIGHTLANE_WENDRA_PROMOTION_HOST;
    return host;
}

}  // namespace Wendra::Core

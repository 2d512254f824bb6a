/** @file tracked_records.h The records the analytics adapters receive, heard on the tracking's own bus. */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/event_handler.h"
#include "engine/engine.h"
#include "services/tracking_events.h"
#include "services/tracking_manager.h"

namespace testing_support {

/// Puts a `TrackingManager` in the current scene and keeps every basic record it hands the adapters.
class TrackedRecords {
public:
    TrackedRecords() {
        engine::Engine::Current().CreateObject("Tracking").AddComponent<TrackingManager>();
        TrackingManager::AddEventListener(TrackingBasicEvent::ID, Events::EventHandler::Keyed(this, 0, [this](Events::Event& e) {
            auto& tracked = static_cast<TrackingBasicEvent&>(e);
            records.emplace_back(tracked.EventType, tracked.Data);
        }));
    }
    ~TrackedRecords() { TrackingManager::RemoveEventListener(TrackingBasicEvent::ID, Events::EventHandler::Keyed(this, 0, {})); }
    TrackedRecords(const TrackedRecords&) = delete;
    TrackedRecords& operator=(const TrackedRecords&) = delete;

    /// The parameters of the last record of a type by key; empty when none was tracked.
    std::map<std::string, nlohmann::json> Last(LogAppEventType type) const {
        std::map<std::string, nlohmann::json> parameters;
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->first != type) continue;
            for (const auto& p : it->second.Parameters) parameters[p.Key] = p.Value;
            break;
        }
        return parameters;
    }
    /// The keys of the last record of a type, in the order tracked.
    std::vector<std::string> Keys(LogAppEventType type) const {
        std::vector<std::string> keys;
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->first != type) continue;
            for (const auto& p : it->second.Parameters) keys.push_back(p.Key);
            break;
        }
        return keys;
    }

    std::vector<std::pair<LogAppEventType, TrackingBasicData>> records;
};

}  // namespace testing_support

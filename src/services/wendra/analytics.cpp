/** @file analytics.cpp The statistics queue and its upload. */
#include "services/wendra/analytics.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/utils/string_utils.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "services/wendra/core.h"
#include "services/wendra/network.h"
#include "services/wendra/tools.h"

namespace Wendra::Analytics {

namespace {

// Collects events as JSON objects in a queue mirrored in the preferences, so unsent ones survive a
// restart, and uploads them behind a common header. Init builds the header and loads the queue;
// Track appends an event, stores it and for some types calls Commit. Commit sends everything
// queued and removes nothing itself: the reply handler drops the sent entries once the server
// accepts them. After each change Store brings the preference keys, the stored count and dataCount
// into line with the queue.
std::string jsonHeader;
int dataCount = 0;

// The queue as stored, each entry with an id of this run, so an answered upload clears exactly
// the entries it sent however the answers and later events interleave.
struct Entry {
    // Ids rise in queue order and are not written to the preferences; a reload hands out new ones.
    std::uint64_t id = 0;
    std::string text;
};
std::vector<Entry> queue;
std::uint64_t nextId = 0;
bool loaded = false;

// Far past any real backlog; a stored count beyond it, or below zero, is counted again.
constexpr int kCountLimit = 100000;

// The library keeps its keys and path Base64-encoded.
std::string CountKey() { return Tools::Base64Decode("V0VORFJBX1BSRUZTX0NPVU5U"); }
// Entries are stored under consecutive indexes from 0, which lets Load rebuild the queue from a
// count alone.
std::string EventKey(int index) { return Tools::Base64Decode("V0VORFJBX1BSRUZTX0FOQUw=") + std::to_string(index); }
std::string StatisticsPath() { return Tools::Base64Decode("L2dhbWVfZXZlbnQv"); }

engine::Preferences& Prefs() { return engine::Engine::Current().preferences(); }

// Every key and value is a JSON string, so no text can end the document or add a field.
std::string Pair(const std::string& key, const std::string& value) {
    return nlohmann::json(key).dump() + ": " + nlohmann::json(value).dump();
}

const char* GameTypeName(GameType type) {
    switch (type) {
        case GameType::full: return "full";
        case GameType::lite: return "lite";
        case GameType::free: return "free";
        case GameType::not_set: break;
    }
    // Reached for not_set and for a value outside the enum; the header then carries an empty game
    // type.
    return "";
}

std::string LocalTime() {
    using namespace std::chrono;
    // The offset is added before rounding, so the date and the time both belong to the device's
    // local day. Rounding down keeps the time of day from going negative.
    const auto local = floor<seconds>(engine::DeviceClock::UtcNow() + engine::DeviceClock::UtcOffset());
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return text;
}

// Writes the queue back from `from` on and removes the keys past its end.
void Store(std::size_t from, int storedBefore) {
    auto& prefs = Prefs();
    // Entries before from have not moved and are not rewritten. With five stored, three left and
    // from at 1, keys 1 and 2 are written, keys 3 and 4 are deleted and the count becomes 3.
    for (std::size_t i = from; i < queue.size(); ++i) prefs.SetString(EventKey(static_cast<int>(i)), queue[i].text);
    for (int i = static_cast<int>(queue.size()); i < storedBefore; ++i) prefs.DeleteKey(EventKey(i));
    dataCount = static_cast<int>(queue.size());
    prefs.SetInt(CountKey(), dataCount);
}

bool IsObject(const std::string& text) {
    // With exceptions turned off, broken text gives a discarded value instead of a throw. Arrays
    // and plain values are refused too, because Commit places each text in the document as an
    // event object.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    return !parsed.is_discarded() && parsed.is_object();
}

void Load() {
    auto& prefs = Prefs();
    int count = prefs.GetInt(CountKey(), 0);
    // A count out of range is replaced by the number of consecutive keys present from index 0, so
    // the search stops at the first gap.
    if (count < 0 || count > kCountLimit) {
        int found = 0;
        while (found < kCountLimit && prefs.HasKey(EventKey(found))) ++found;
        Core::Warning("WENDRA: stored event count " + std::to_string(count) + " repaired to " + std::to_string(found));
        count = found;
    }
    queue.clear();
    for (int i = 0; i < count; ++i) {
        std::string text = prefs.GetString(EventKey(i));
        // Empty entries are skipped without a warning, and the ones after them move up.
        if (text.empty()) continue;
        if (!IsObject(text)) {
            Core::Warning("WENDRA: stored event " + std::to_string(i) + " is not a JSON object and is dropped");
            continue;
        }
        queue.push_back({nextId++, std::move(text)});
    }
    // Rewrites the keys without gaps: if one of four stored entries was dropped, the rest take
    // indexes 0 to 2 and key 3 is deleted.
    Store(0, count);
    loaded = true;
}

void OnUploaded(const std::string& code, const std::string& bytes, const std::vector<std::uint64_t>& sent) {
    Core::Log("WENDRA: server response code = " + code);
    // Both the status and the body must signal success; anything else leaves the queue as it is,
    // to be sent by a later Commit.
    if (code != "200" || bytes != "0") return;
    // Binary search needs sent in ascending order, which holds because Commit copies ids from the
    // front of a queue whose ids only rise.
    const auto wasSent = [&sent](const Entry& e) { return std::binary_search(sent.begin(), sent.end(), e.id); };
    const auto first = std::find_if(queue.begin(), queue.end(), wasSent);
    // Nothing is left to remove when an earlier answer has already cleared the same entries.
    if (first == queue.end()) return;
    const auto from = static_cast<std::size_t>(first - queue.begin());
    // Taken before the erase, so Store knows how many old keys exist. If ids 10 to 12 were sent
    // and 13 was queued meanwhile, 13 moves to index 0 and keys 1 to 3 are deleted.
    const int storedBefore = static_cast<int>(queue.size());
    queue.erase(std::remove_if(first, queue.end(), wasSent), queue.end());
    Store(from, storedBefore);
}

}  // namespace

const char* EventTypeName(EventType type) {
    // Indexed by the enum's value, so the order must match EventType: iap_ok is 16 and finds
    // "iap_ok". A new type needs its name at the same position.
    static constexpr const char* kNames[] = {
        "custom",          "login_new",          "login",           "login_failed",       "more_games",
        "ext_net",         "discussion",         "banner_show",     "banner_press",       "news_show",
        "news_details",    "news_jump",          "send_scores",     "send_progress",      "send_ach",
        "iap",             "iap_ok",             "share",           "email",              "app_start",
        "app_stop",        "rate_rate",          "rate_later",      "rate_never",         "pcode_activate",
        "cache_dld_begin", "cache_dld_end",      "cache_dld_error", "offerwall_get_offers", "offerwall_get_bonuses",
        "offerwall_show_ui", "offerwall_hide_ui", "offerwall_click_ui", "debug"};
    const int index = static_cast<int>(type);
    // Catches not_set, which is -1, as well as values past the table.
    if (index < 0 || index >= static_cast<int>(std::size(kNames))) return "not_set";
    return kNames[index];
}

void Init(const Settings& s) {
    const std::pair<const char*, std::string> pairs[] = {
        {"game_id", s.gameID},     {"game_type", GameTypeName(s.gameType)}, {"prov_id", s.providerID},
        {"port_id", s.portID},     {"user_id", ""},                         {"device_id", s.deviceID},
        {"channel", s.channel},    {"phone_sys_id", s.phoneSysID},          {"version", s.version},
        {"wendrix_version", Core::Version()}, {"lang", s.lang},             {"referrer", s.referrer}};
    std::string header = "{";
    for (const auto& [key, value] : pairs) {
        // The opening brace alone has length 1, so the first pair gets no comma before it.
        if (header.size() > 1) header += ",";
        header += Pair(key, value);
    }
    jsonHeader = header + "}";
    // Loads again even if an early Track already did; Track stores each event before it returns,
    // so the reload reads those back as well.
    Load();
}

void Track(const Event& event) {
    const std::string name = event.type == EventType::custom ? event.customEventName : EventTypeName(event.type);
    std::string object = StringUtils::Prefixed("{", Pair("time", LocalTime())) + ", " + Pair("type", name);
    // Counts only slots without a name: one named "a" followed by two unnamed ones gives the keys
    // a, slot1 and slot2.
    int unnamed = 0;
    for (const Slot& slot : event.slots)
        object += ", " + Pair(slot.name ? *slot.name : "slot" + std::to_string(++unnamed), slot.value);
    object += "}";
    Core::Log("WENDRIX: Track = " + object);
    // Before `Init` the stored queue is read first, so the new event lands after it.
    if (!loaded) Load();
    queue.push_back({nextId++, object});
    // Only the new last entry is written, since the earlier ones are already stored; dataCount
    // still holds the length before the append.
    Store(queue.size() - 1, dataCount);
    // The event is queued and stored before the upload starts, so it is part of that upload and
    // remains if the upload fails. Before Init, Commit only logs and the event waits.
    if (event.type == EventType::banner_press || event.type == EventType::iap_ok || event.type == EventType::app_start)
        Commit();
}

void Commit() {
    // An empty header means Init has not run, since even a header built from empty settings
    // contains its braces and keys.
    if (jsonHeader.empty()) {
        Core::Log("WENDRIX: Analitycs is not inited.");
        return;
    }
    if (dataCount <= 0) {
        Core::Log("WENDRIX: Analytycs has nothing to send.");
        return;
    }
    // The document is one JSON array with the header object first and the events after it in queue
    // order. Entry texts are joined in unescaped because each is already a complete object.
    std::string document = "[" + jsonHeader;
    std::vector<std::uint64_t> sent;
    for (const Entry& entry : queue) {
        document += ", " + entry.text;
        sent.push_back(entry.id);
    }
    document += "]";
    Core::Log("WENDRA: Analytycs content = " + document);
    // The callback owns the list of sent ids, so events tracked while the request is under way are
    // not mistaken for uploaded ones.
    Network::Post(Core::StatisticsHost(), StatisticsPath(), document,
                  [sent = std::move(sent)](const std::string& code, const std::string& bytes, const std::any&) {
                      OnUploaded(code, bytes, sent);
                  });
}

const std::string& JsonHeader() { return jsonHeader; }
int DataCount() { return dataCount; }

}  // namespace Wendra::Analytics

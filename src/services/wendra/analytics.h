/** @file analytics.h The maker's statistics: an event queue in the preferences, uploaded as one document. */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Wendra::Analytics {

enum class GameType { not_set = 0, full = 1, lite = 2, free = 3 };

enum class EventType {
    not_set = -1,
    custom = 0,
    login_new = 1,
    login = 2,
    login_failed = 3,
    more_games = 4,
    ext_net = 5,
    discussion = 6,
    banner_show = 7,
    banner_press = 8,
    news_show = 9,
    news_details = 10,
    news_jump = 11,
    send_scores = 12,
    send_progress = 13,
    send_ach = 14,
    iap = 15,
    iap_ok = 16,
    share = 17,
    email = 18,
    app_start = 19,
    app_stop = 20,
    rate_rate = 21,
    rate_later = 22,
    rate_never = 23,
    pcode_activate = 24,
    cache_dld_begin = 25,
    cache_dld_end = 26,
    cache_dld_error = 27,
    offerwall_get_offers = 28,
    offerwall_get_bonuses = 29,
    offerwall_show_ui = 30,
    offerwall_hide_ui = 31,
    offerwall_click_ui = 32,
    debug = 33,
};

const char* EventTypeName(EventType type);

struct Settings {
    std::string gameID;
    GameType gameType = GameType::not_set;
    std::string providerID;
    std::string portID;
    std::string deviceID;
    std::string channel;
    std::string phoneSysID;
    std::string lang;
    std::string version;
    std::string referrer;
};

struct Slot {
    std::optional<std::string> name;
    std::string value;
};

struct Event {
    EventType type = EventType::not_set;
    std::string customEventName;
    std::vector<Slot> slots;
};

/// Builds the header and reads the queue's length back from the preferences.
void Init(const Settings& settings);
/// Queues the event; `banner_press`, `iap_ok` and `app_start` also commit.
void Track(const Event& event);
/// Uploads the queue; only a "200" answered "0" removes what was sent.
void Commit();

/// The header and the queue's length as they are now (empty before `Init`).
const std::string& JsonHeader();
int DataCount();

}  // namespace Wendra::Analytics

/** @file rules_fixture.h A small configuration, a loaded profile, a game clock set by hand and a fixed random seed. */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/random.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_save.h"
#include "state/global_data.h"

namespace rules_test {

using nlohmann::json;

// Builds the world the rule tests run in: BaseConfig supplies a small configuration as JSON,
// RulesTest loads it into the global state together with a user, a seed and a clock, and
// EventCounter counts bus events. Code that goes through GlobalData meets the same user that a
// test edits through P(). A test changes a rule by editing the JSON and passing it to Use, and
// moves time with SetClock or Advance. The destructor resets the globals, which would otherwise
// reach the next test in the process. Utc takes its result without a check, so it needs a date
// that exists.
inline DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

/// Counts the bus events of the names it was given while it lives.
class EventCounter {
public:
    // The listeners capture this object, so a copy would not receive the counts. Create the
    // counter in place, ahead of the events of interest.
    explicit EventCounter(std::vector<std::string> names) : names_(std::move(names)) {
        for (const auto& n : names_) EventManager::AddEventListener(n, Handler(n));
    }
    // The listeners write into counts, so they have to go before the object does. Handler builds
    // an equal key again, which saves storing the registered ones.
    ~EventCounter() {
        for (const auto& n : names_) EventManager::RemoveEventListener(n, Handler(n));
    }
    // A name that has not fired reads as 0, and the lookup adds no entry.
    int operator[](const std::string& name) const {
        auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    std::map<std::string, int> counts;

private:
    Events::EventHandler Handler(const std::string& name) {
        // Lambdas cannot be compared, so owner and tag identify the handler: one name must give
        // the same tag when adding and when removing. The mask keeps 31 bits of the hash, so the
        // value fits a non-negative int.
        const int tag = static_cast<int>(std::hash<std::string>{}(name) & 0x7fffffff);
        return Events::EventHandler::Keyed(this, tag, [this, name](Events::Event&) { ++counts[name]; });
    }
    std::vector<std::string> names_;
};

/// The configuration of the fixture: three car classes, a regenerating "energy" (60 s a unit,
/// at most 5), fuel (600 s, at most 10), a ticket restored at 08:00, three levels, two leagues.
inline json BaseConfig() {
    // Prices are texts of the form resource:amount, such as silver:50. Rows that have no rarity or
    // price leave the key out.
    json resources = json::array({
        {{"id", "silver"}, {"type", "currency"}, {"rarity", "common"}},
        {{"id", "gold"}, {"type", "currency"}, {"rarity", "epic"}},
        {{"id", "xp"}, {"type", "experience"}},
        {{"id", "league_rating_points"}, {"type", "experience"}},
        {{"id", "tournament_points"}, {"type", "currency"}},
        {{"id", "key_for_crate"}, {"type", "key"}},
        {{"id", "fuel"}, {"type", "rechargeable"}},
        {{"id", "energy"}, {"type", "ticket"}},
        {{"id", "pvp_ticket"}, {"type", "ticket"}},
        {{"id", "booster_silver"}, {"type", "booster"}, {"price", "gold:30"}},
        {{"id", "card_blueprint_rare"}, {"type", "card"}, {"rarity", "rare"}},
        {{"id", "bp_d"}, {"type", "blueprint"}, {"rarity", "common"}, {"price", "gold:4"}},
        {{"id", "bp_c"}, {"type", "blueprint"}, {"rarity", "rare"}, {"price", "gold:6"}},
        {{"id", "bp_b"}, {"type", "blueprint"}, {"rarity", "rare"}, {"price", "gold:8"}},
        {{"id", "blueprint_c_c"}, {"type", "blueprint"}, {"rarity", "rare"}, {"price", "gold:10"}},
        {{"id", "uc_engine_common"}, {"type", "ucard"}, {"rarity", "common"}, {"price", "silver:50"}},
        {{"id", "uc_nitro_rare"}, {"type", "ucard"}, {"rarity", "rare"}, {"price", "silver:80"}},
        {{"id", "uc_tyre_epic"}, {"type", "ucard"}, {"rarity", "epic"}, {"price", "gold:2"}},
    });
    // The crates share one price, and the market checks count on it when they expect 90 after a
    // quarter off.
    for (const char* crate : {"crate_silver", "crate_gold", "crate_crown", "crate_magic", "crate_giant", "crate_market1",
                              "crate_market2", "crate_market3"})
        resources.push_back({{"id", crate}, {"type", "crate"}, {"rarity", "rare"}, {"price", "gold:120"}});

    // blueprintsPerStar has one entry per step up to the 3 stars: 10 from none, 20 from one star,
    // 40 from two.
    const auto car = [](const char* id, const char* cls, const char* bp) {
        return json{{"id", id},           {"carClass", cls}, {"active", 1},       {"blueprintId", bp},
                    {"health", 100},      {"fuel", 10},      {"starsDefault", 0}, {"starsMax", 3},
                    {"blueprintsPerStar", {10, 20, 40}}};
    };
    json constants = json::array();
    // Constant values are strings, numbers included, and a test that overrides one puts in a
    // string as well. The map sorts the ids, so the order written here does not reach the
    // document.
    for (const auto& [k, v] : std::map<std::string, std::string>{
             {"dayStartHour", "4"},
             {"raceLeagueCupsRecoveryTime", "30"},
             {"raceLeagueCupsMaxAmount", "10"},
             {"raceLeagueCupsRecoveryCount", "1"},
             {"market_lc_refresh_time", "4"},
             {"quest_counter_max", "3"},
             {"wipeGameClientVersion", "100"},
             {"lockCardsUpgradeByUserXPlevel", "5"},
             {"currentSeasonNumber", "7"},
             {"season_null_day", "1.1.2024"},
             {"season_start_time", "4"},
             {"season_duration_weeks", "4"},
             {"restoreHourMorning", "8"},
             {"race_unlockCups", "0"},
             {"timestrial_unlockCups", "50"},
             {"tournament_unlockLevel", "5"},
         })
        constants.push_back({{"id", k}, {"value", v}});

    // In this notation a brace list made up of pairs that start with a string becomes an object,
    // and other lists become arrays, so an added row needs the same nesting depth. Empty lists are
    // spelled json::array() because empty braces do not give an array. Row order matters for Cars:
    // a wiped profile receives the first one, car_d. LeagueCrates has silver and gold types alone,
    // which is why a crown crate cannot be delivered.
    return json{
        {"Resources", resources},
        {"ResourcesRecharge",
         {{{"resource", "energy"}, {"regen", 60}, {"cooldown", 0}, {"restore", json::array()}, {"maxAmount", 5}},
          {{"resource", "fuel"}, {"regen", 600}, {"cooldown", 0}, {"restore", json::array()}, {"maxAmount", 10}},
          {{"resource", "pvp_ticket"},
           {"regen", 0},
           {"cooldown", 0},
           {"restore", {"restoreHourMorning"}},
           {"firstTimeRestore", true},
           {"maxAmount", 5}}}},
        {"ResourcesDefault", {{{"id", "silver"}, {"amount", 3000}}, {{"id", "fuel"}, {"amount", 10}}}},
        {"Cars", {car("car_d", "D", "bp_d"), car("car_c", "C", "bp_c"), car("car_b", "B", "bp_b")}},
        {"CarClasses", {{{"id", "D"}}, {{"id", "C"}}, {{"id", "B"}}}},
        {"Levels", {{{"index", 1}, {"minExp", 0}}, {{"index", 2}, {"minExp", 300}}, {{"index", 3}, {"minExp", 720}}}},
        {"League", {{{"index", 1}, {"ratingMin", 0}}, {{"index", 2}, {"ratingMin", 300}}}},
        {"LeagueCrates",
         {{{"id", "crate_silver_1"}, {"leagueIndex", 1}, {"type", "silver"}},
          {{"id", "crate_gold_1"}, {"leagueIndex", 1}, {"type", "gold"}},
          {{"id", "crate_gold_2"}, {"leagueIndex", 2}, {"type", "gold"}}}},
        {"Boosters", {{{"id", "booster_silver"}, {"duration", 3600}}}},
        {"Avatars", {{{"name", "avatar_1"}, {"group", "avatar"}}, {{"name", "RU"}, {"group", "flag"}}}},
        {"Achievements",
         {{{"id", "win_total"}}, {{"id", "loose_total"}}, {{"id", "total_races"}}, {{"id", "cars"}}, {{"id", "xp_level"}}}},
        {"Quests",
         {{{"id", 1}, {"action", "win"}, {"subject", "car:any"}},
          {{"id", 2}, {"action", "finish"}, {"subject", "racetype:career"}},
          {{"id", 3}, {"action", "nitro"}, {"subject", "car:D"}},
          {{"id", 4}, {"action", "collect"}, {"subject", "silver"}}}},
        {"Codes",
         {{{"id", 1}, {"code", 2024}, {"prize", {"gold:50"}}, {"expireDate", "5-3-2024"}},
          {{"id", 2}, {"code", 777}, {"prize", {"silver:500", "gold:5"}}, {"expireDate", ""}}}},
        {"CarUpgradeCards",
         {{{"id", "uc_engine_common"},
           {"brand", "vortex"},
           {"rarity", "common"},
           {"cardsPerLevel", {2, 4, 6, 8, 10, 12, 14, 16, 18}},
           {"pricePerLevel", {"silver:100", "silver:200", "silver:300", "silver:400"}}},
          {{"id", "uc_nitro_rare"},
           {"brand", "blaze"},
           {"rarity", "rare"},
           {"cardsPerLevel", {3, 6, 9, 12, 15, 18}},
           {"pricePerLevel", {"silver:100", "silver:200", "silver:300", "silver:400", "silver:500", "silver:600"}}},
          {{"id", "uc_tyre_epic"}, {"brand", "grip"}, {"rarity", "epic"}, {"cardsPerLevel", {4, 8, 12}}}}},
        {"LuckyCars", {{{"n", 1}, {"car", "car_d"}}, {{"n", 2}, {"car", "car_c"}}, {{"n", 3}, {"car", "car_b"}}}},
        {"Offers",
         {{{"id", 1}, {"active", 1}, {"expirable", 1}, {"timeLimit", 3600}, {"condition", {"silver", ">", "5000"}}},
          {{"id", 2}, {"active", 0}, {"condition", {"silver", ">", "0"}}}}},
        {"TimeSlotsTasks", {{{"id", "slots_1"}, {"slotsPercent", 50.0}, {"maxSlots", 3}}}},
        {"Constants", constants},
    };
}

/// An engine, the fixture configuration, a profile in the UTC zone and the game clock at
/// 2024-03-05 12:00 UTC.
class RulesTest : public testing_support::EngineTest {
protected:
    // Runs before the constructor of a derived fixture, which can therefore use the configuration,
    // the user and the clock. The console is shared between tests, so it is emptied to keep Logged
    // from finding older text.
    RulesTest() {
        GlobalData::IsDebugLog = true;
        Console::Clear();
        engine::Random::Seed(12345);
        GameDateTime::Reset();
        Use(BaseConfig());
        user = std::make_shared<UserData>();
        // A zero offset makes local time equal to UTC, so the 04:00 day start and the 08:00
        // restore hour can be read as UTC unless a test sets a zone.
        user->UserProfileData->UtcOffset = {};
        user->UserProfileData->Created = Utc(2024, 3, 1, 10);
        // The stored version equals the running one, so validation with it starts from an
        // up-to-date profile.
        user->UserProfileData->LastGameClientVersion = UserProfileExtensions::RunningClientVersion();
        GlobalData::UserProfile = user;
        SetClock(Utc(2024, 3, 5, 12));
    }
    ~RulesTest() override {
        // This gives up the global share; the fixture's own pointer is released after this body.
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        GameDateTime::Reset();
        GlobalData::IsDebugLog = false;
    }

    // The document goes through text and is loaded as a whole. Rows referred to before the call
    // belong to the earlier configuration, so fetch them again afterwards.
    static void Use(const json& doc) { GlobalData::Configurations = Configurations::Load(doc.dump()); }
    // Jumps the clock, backwards too, without running a frame. Components react at the next
    // Advance.
    static void SetClock(DateTime utc) { GameDateTime::Initialize(utc); }
    static DateTime Now() { return GameDateTime::UtcNow(); }
    /// One frame of that many seconds: the game clock moves with it.
    void Advance(double seconds) { engine().Tick(static_cast<float>(seconds)); }
    // Follows the pointer on each call because a test may replace UserProfileData; do not keep the
    // reference across that.
    DataModel::ProfileData& P() { return *user->UserProfileData; }
    int Held(const std::string& id) { return P().GetResource(id); }
    // Searches the whole console for part of an entry, so a loop that expects a message per row
    // has to clear the console first.
    static bool Logged(const std::string& part) {
        for (const auto& e : Console::GetFullConsoleLog())
            if (e.Text.find(part) != std::string::npos) return true;
        return false;
    }

    // The same object as GlobalData::UserProfile, so edits made here are seen through the global
    // as well.
    std::shared_ptr<UserData> user;
};

}  // namespace rules_test

/** @file crates_fixture.h A UI with two leagues, their silver and gold crates and a profile owning one car. */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/car_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace crates_test {

using nlohmann::json;

/// Records the names of the events it listens to, in order.
class BusRecorder {
public:
    // Subscribes one shared sink to each name, not the recorder itself, so heard() is a single
    // list that keeps the order of events across different names.
    explicit BusRecorder(std::vector<std::string> names) : names_(std::move(names)), sink_(std::make_shared<Sink>()) {
        for (const auto& name : names_) EventManager::AddEventListener(name, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    ~BusRecorder() {
        // The handler is bound again instead of being stored, so removal relies on the same sink
        // and method identifying the listener that the constructor added.
        for (const auto& name : names_) EventManager::RemoveEventListener(name, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    const std::vector<std::string>& heard() const { return sink_->heard; }
    // Counts exact matches, repeats included: after A, B, A, count("A") is 2 and a name never
    // heard gives 0.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& h : sink_->heard) n += h == name;
        return n;
    }
    // Forgets what was heard but keeps the subscriptions, so a test can check its next step alone.
    void clear() { sink_->heard.clear(); }

private:
    struct Sink {
        std::vector<std::string> heard;
        void On(Events::Event& e) { heard.push_back(e.Type()); }
    };
    std::vector<std::string> names_;
    std::shared_ptr<Sink> sink_;
};

// Derives the row's names and money from type and league: Crate("silver", 2, 3600) has id
// "crate_silver_2", money 400 and resourceId "crate_silver". The resourceId leaves out the league,
// so both leagues' silver rows lead to the same Resources row. Only gold crates carry guarantees.
inline json Crate(const std::string& type, int league, int timeToUnlock, int leaguePrice = 10) {
    return {{"leagueIndex", league}, {"type", type}, {"id", "crate_" + type + "_" + std::to_string(league)},
            {"timeToUnlock", timeToUnlock}, {"cardsTotalAmount", 10}, {"money", 200 * league},
            {"leaguePrice", leaguePrice}, {"resourceId", "crate_" + type}, {"name", "crate_" + type},
            {"cardsGuaranty", type == "gold" ? json{"rare-1", "common-3"} : json::array()}};
}

// The tables live as JSON and reach the game through Use(), so a test can edit a row and load
// everything again.
class CratesTest : public ui_testing::UiTest {
protected:
    CratesTest() {
        tables = {{"Resources",
                   {{{"id", "silver"}, {"type", "currency"}},
                    {{"id", "gold"}, {"type", "currency"}},
                    {{"id", "xp"}, {"type", "experience"}},
                    {{"id", "lucky_chip"}, {"type", "currency"}},
                    {{"id", "key_for_crate"}, {"type", "key"}},
                    {{"id", "league_rating_points"}, {"type", "rating"}},
                    {{"id", "crate_silver"}, {"type", "crate"}, {"rarity", "common"}, {"image", "crate_silver"}},
                    {{"id", "crate_gold"}, {"type", "crate"}, {"rarity", "rare"}, {"image", "crate_gold"}}}},
                  {"League",
                   {{{"index", 1}, {"ratingMin", 0}, {"name", "league_1"}},
                    {{"index", 2}, {"ratingMin", 300}, {"name", "league_2"}}}},
                  {"LeagueCrates",
                   {Crate("silver", 1, 3600), Crate("gold", 1, 8 * 3600), Crate("crown", 1, 0), Crate("magic", 1, 0),
                    Crate("silver", 2, 3600), Crate("gold", 2, 8 * 3600)}},
                  {"Boosters", {{{"id", "booster_crate_time"}, {"duration", 7200}, {"value", 2}}}},
                  {"Constants",
                   {{{"id", "gold_for_opening_per_min"}, {"value", "1"}},
                    {{"id", "goldForCups"}, {"value", "10"}},
                    {{"id", "crateStaticDiscountPersent"}, {"value", "25"}},
                    {{"id", "crateStaticDiscountTimeH"}, {"value", "1"}}}}};
        Use();
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The car in the list and ActiveCarModel must name the same model, or the active car would
        // not be among the owned ones.
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = "car_0";
        user().Cars.push_back(car);
        profile().ActiveCarModel = "car_0";
    }
    ~CratesTest() override {
        // Both globals outlive the test object, so they are emptied here to keep one test's
        // profile and tables out of the next.
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
    }
    // Parses all tables again and replaces the configurations. An edit to tables has no effect
    // until this runs, and rows fetched earlier belong to the replaced object.
    void Use() { GlobalData::Configurations = Configurations::Load(tables.dump()); }
    UserData& user() { return *GlobalData::UserProfile; }
    DataModel::ProfileData& profile() { return *GlobalData::UserProfile->UserProfileData; }
    int Resource(const char* id) { return UserProfileExtensions::GetResource(user(), id); }
    void Set(const char* id, int amount) { UserProfileExtensions::SetResource(profile(), id, amount); }
    // Searches the whole console log for a substring, so choose a part that no earlier message of
    // the test contains.
    static bool Logged(const std::string& part) {
        for (const auto& e : Console::GetFullConsoleLog())
            if (e.Text.find(part) != std::string::npos) return true;
        return false;
    }
    // Returns the stored copy, so edits through the reference reach the profile. Adding another
    // slot may move the elements, so don't keep the reference across a second call.
    DataModel::CrateSlotData& AddSlot(const std::string& id, int index) {
        DataModel::CrateSlotData slot;
        slot.Id = id;
        slot.slotIndex = index;
        profile().CrateSlots.push_back(slot);
        return profile().CrateSlots.back();
    }

    json tables;
};

}  // namespace crates_test

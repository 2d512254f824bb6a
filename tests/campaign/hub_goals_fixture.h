/** @file hub_goals_fixture.h A configuration with a lucky-chips row, crown crates, contracts, crate quests and the chip's price; a clock set by hand. */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/tasks/tasks_fixture.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "profile/profile_data.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/dialog_controller.h"

namespace hub_goals_test {

using tasks_test::At;

/// Box k pays "silver:{k + 1}" for `prizes` boxes.
inline nlohmann::json LuckyRow(int prizes, nlohmann::json money = nlohmann::json::array()) {
    nlohmann::json list = nlohmann::json::array();
    for (int k = 0; k < prizes; ++k) list.push_back("silver:" + std::to_string(k + 1));
    return {{"n", 1}, {"car", "bp_car_1"}, {"duration", 86400}, {"prizes", list}, {"money", money}};
}

// Resources and Constants are appended to the base document, while the other sections are replaced
// whole. The result is returned by value, so a test can edit its own copy and hand it to Reload
// without touching the next test.
inline nlohmann::json Document() {
    nlohmann::json doc = tasks_test::BaseDocument();
    for (const nlohmann::json& row : {
             nlohmann::json{{"id", "lucky_chip"}, {"type", "currency"}, {"price", "gold:10"}, {"image", "res_lucky_chip"}},
             nlohmann::json{{"id", "crate_cards"}, {"type", "crate"}, {"image", "res_crate_cards"}},
             nlohmann::json{{"id", "crate_crown"}, {"type", "crate"}, {"image", "res_crate_crown"}},
             nlohmann::json{{"id", "bp_car_1"}, {"type", "blueprint"}, {"rarity", "rare"}, {"image", "res_bp_car_1"}}})
        doc["Resources"].push_back(row);
    doc["Constants"].push_back({{"id", "event_lucky_chips_max_count"}, {"value", "12"}});
    doc["LuckyCars"] = nlohmann::json::array({LuckyRow(12)});
    // One row, for league 1; tests that need a league without a crate change the index of element
    // 0.
    doc["LeagueCrates"] = {{{"leagueIndex", 1}, {"type", "crown"}, {"id", "crate_crown_1"}, {"resourceId", "crate_crown"},
                            {"name", "crate_crown"}, {"loot", {"silver:50"}}, {"cardsTotalAmount", 0}}};
    // The three subjects overlap on purpose of counting: one opened crown crate moves quest 1 and
    // quest 2 but not quest 3. A counterMax of 5 leaves them unfinished after a single step.
    doc["Quests"] = {{{"id", 1}, {"action", "open"}, {"subject", "crate:crown"}, {"counterMax", 5}},
                     {{"id", 2}, {"action", "open"}, {"subject", "crate:any"}, {"counterMax", 5}},
                     {{"id", 3}, {"action", "open"}, {"subject", "crate:gold"}, {"counterMax", 5}}};
    doc["Achievements"] = {{{"id", "start_contract"}, {"index", 1}, {"counterMax", 10}}};
    doc["Contracts"] = {{{"id", 1}, {"icon", "contract_1"}, {"title", "c1"}, {"description", "d1"}, {"lootPerHour", "silver:2"}, {"durationTime", 7200}},
                        {{"id", 2}, {"icon", "contract_2"}, {"title", "c2"}, {"description", "d2"}, {"lootPerHour", "silver:1"}, {"durationTime", 3600}}};
    return doc;
}

class HubGoalsTest : public tasks_test::TasksTest {
protected:
    // Runs before the constructor body of a derived fixture, which therefore finds the
    // configuration loaded and the clock at noon.
    HubGoalsTest() { Reload(Document()); }

    /// A new configuration; the clock stays at the fixture's noon.
    void Reload(const nlohmann::json& doc, DateTime now = At(10, 12)) {
        Use(doc);
        // Reloading also sets the clock, so a test that has moved the time goes back to noon
        // unless it passes its own.
        SetNow(now);
    }

    int Amount(const std::string& id) { return UserProfileExtensions::GetResource(*user, id); }
    void Give(const std::string& id, int amount) { UserProfileExtensions::AddResource(*user, id, amount, "test", "na"); }

    /// The open dialog of that type over the UI controller, the last one opened.
    template <typename T>
    T* Top() {
        T* found = nullptr;
        std::vector<engine::GameObject*> pending{&ui->gameObject()};
        // Walks the whole object tree breadth first and does not stop at a match, so a later open
        // dialog replaces an earlier one. With none open the result stays null.
        while (!pending.empty()) {
            engine::GameObject* object = pending.back();
            pending.pop_back();
            // A closed dialog can still hang in the tree, so having the component is not enough.
            if (auto* c = object->GetComponent<T>(); c && c->IsOpened()) found = c;
            // Taking from the back and inserting at the front makes the vector a queue: for
            // children A and B it holds B, A, and A is visited first.
            for (auto* child : object->children()) pending.insert(pending.begin(), child);
        }
        return found;
    }
};

/// The resource changes heard on the bus, in order.
class ResourceRecorder {
public:
    struct Change {
        std::string id;
        int delta;
        std::string source, arg;
    };
    ResourceRecorder() : sink_(std::make_shared<Sink>()) {
        EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    // Removal names the same sink and method that the constructor bound.
    ~ResourceRecorder() {
        EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    // The reference points into the sink, so read it while the recorder lives.
    const std::vector<Change>& heard() const { return sink_->heard; }

private:
    struct Sink {
        std::vector<Change> heard;
        void On(Events::Event& e) {
            // The cast is unchecked and relies on the sink being registered for this one event id.
            auto& c = static_cast<ProfileResourcesChangedEvent&>(e);
            // The delta is signed: going from 20 to 15 is recorded as -5.
            heard.push_back({c.ResourceId(), c.Current() - c.Previous(), c.Source(), c.ResourceArg()});
        }
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace hub_goals_test

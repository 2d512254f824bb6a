/** @file achievements_test.cpp The achievement ladder: levels shown in table order, the payment, its telemetry and moving on. */
#include <gtest/gtest.h>

#include "campaign/tasks/tasks_fixture.h"
#include "economy/tasks/achievements_controller.h"
#include "profile/profile_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/telemetry_resource_event.h"
#include "ui/dialog_name_constants.h"

namespace {

using namespace tasks_test;

// One row of the achievements table. Its id also fills the title, description, progress and image,
// since the tests don't depend on those texts.
nlohmann::json Level(const std::string& id, int index, float target, std::vector<std::string> prize) {
    return {{"id", id}, {"index", index}, {"counterMax", target}, {"prize", prize}, {"title", id}, {"description", id}, {"progress", id}, {"image", id}};
}

// Replaces the achievements in the base document with a small table and collects the resource
// telemetry. A test sets the profile's records first and then calls Open(), because the items are
// built from them.
class AchievementsTest : public TasksTest {
protected:
    AchievementsTest() {
        auto doc = BaseDocument();
        // Only win_total has a second level; the last level of each id has nothing after it.
        doc["Achievements"] = {Level("cars", 1, 3, {"silver:100"}), Level("win_total", 1, 10, {"silver:1000", "gold:50"}),
                               Level("win_total", 2, 25, {"silver:2000"}), Level("donuts", 1, 1, {"gold:5"})};
        Use(doc);
        SetNow(At(10, 12));
        EventManager::AddEventListener(TelemetryResourceEvent::ID, Events::EventHandler::Bind(this, &AchievementsTest::OnTelemetry));
    }
    ~AchievementsTest() override {
        // The removal builds a new handler from the same object and method, and the pair must
        // match the one registered. A listener left behind would call into a destroyed fixture.
        EventManager::RemoveEventListener(TelemetryResourceEvent::ID, Events::EventHandler::Bind(this, &AchievementsTest::OnTelemetry));
    }
    // The cast holds because the handler is registered under this event's id alone.
    void OnTelemetry(Events::Event& e) { telemetry.push_back(static_cast<TelemetryResourceEvent&>(e).Data); }

    AchievementsController* Open() {
        auto* dialog = ui->ShowDialog<AchievementsController>(DialogNameConstants::ACHIEVEMENTS);
        Frames(6);  // one item a frame
        return dialog;
    }
    // Gives null when the id has no item, so the tests that pay an item assert it first.
    std::shared_ptr<AchievementItemContext> Item(AchievementsController& dialog, const std::string& id) {
        for (const auto& item : dialog.context->Items)
            if (item->Source.id == id) return item;
        return nullptr;
    }

    std::vector<DataModel::ResourceTelemetryData> telemetry;
};

TEST_F(AchievementsTest, EachIdShowsAtItsCurrentLevelInTableOrder) {
    // A record is the id, the counter and the number of prizes received. win_total has one prize
    // taken, so it stands at level 2 and shows 12 of 25. The records are in a different order from
    // the table on purpose of the check below.
    Profile().Achievements = {{"donuts", 0, 0}, {"win_total", 12, 1}, {"cars", 1, 0}};
    auto* dialog = Open();
    ASSERT_TRUE(dialog && dialog->context);
    std::vector<std::string> shown;
    for (const auto& item : dialog->context->Items) shown.push_back(item->Source.id + "/" + std::to_string(item->Source.index));
    EXPECT_EQ(shown, (std::vector<std::string>{"cars/1", "win_total/2", "donuts/1"}));
    EXPECT_EQ(Item(*dialog, "win_total")->Progress.Get(), "12/25");
    EXPECT_FALSE(Item(*dialog, "win_total")->IsActiveBtnObtain.Get());
}

TEST_F(AchievementsTest, AFullLevelPaysOnceSendsGoldTelemetryAndMovesToTheNextLevel) {
    Profile().Achievements = {{"cars", 0, 0}, {"win_total", 12, 0}, {"donuts", 0, 0}};
    auto* dialog = Open();
    ASSERT_TRUE(dialog && dialog->context);
    auto item = Item(*dialog, "win_total");
    ASSERT_TRUE(item);
    // The counter is 12, but the shown progress stops at the level's target of 10.
    EXPECT_EQ(item->Progress.Get(), "10/10");
    EXPECT_TRUE(item->IsActiveBtnObtain.Get());
    const int silver = UserProfileExtensions::GetResource(*user, "silver");
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    dialog->ItemHandler(*item);
    // No frame passes between the two calls, so the item has had no time to move on, and the
    // payment still happens once.
    dialog->ItemHandler(*item);  // a second tap on the paid level
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + 1000);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "gold"), gold + 50);
    EXPECT_EQ(Profile().Achievements[1].PrizesReceived, 1);
    // The level pays silver and gold, yet only the gold is reported.
    ASSERT_EQ(telemetry.size(), 1u);
    EXPECT_EQ(telemetry[0].ResourceId, "gold");
    EXPECT_EQ(telemetry[0].Amount, 50);
    EXPECT_EQ(telemetry[0].Origin, "achievement");

    Frames(2);
    EXPECT_EQ(item->Source.index, 2);
    EXPECT_EQ(item->Progress.Get(), "12/25");
    EXPECT_FALSE(item->IsActiveBtnObtain.Get());
    // Level 2 is not full at 12 of 25, so its 2000 silver are not paid.
    dialog->ItemHandler(*item);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + 1000);
}

TEST_F(AchievementsTest, TheLastLevelPaidHidesItsItem) {
    Profile().Achievements = {{"cars", 0, 0}, {"win_total", 0, 0}, {"donuts", 3, 0}};
    auto* dialog = Open();
    ASSERT_TRUE(dialog && dialog->context);
    auto item = Item(*dialog, "donuts");
    ASSERT_TRUE(item);
    dialog->ItemHandler(*item);
    Frames(2);
    // With no further level the item stays in the list and is only switched off.
    EXPECT_FALSE(item->IsEnabledObject.Get());
    EXPECT_EQ(telemetry.size(), 1u);
    EXPECT_TRUE(Item(*dialog, "cars")->IsEnabledObject.Get());
}

TEST_F(AchievementsTest, AnIdWithoutARecordIsReportedAndLeftOut) {
    // win_total has two rows in the table and no record, which leaves two items.
    Profile().Achievements = {{"cars", 0, 0}, {"donuts", 0, 0}};
    auto* dialog = Open();
    ASSERT_TRUE(dialog && dialog->context);
    EXPECT_EQ(dialog->context->Items.size(), 2u);
    // One error for each of the id's rows.
    EXPECT_EQ(std::count_if(errors.entries.begin(), errors.entries.end(),
                            [](const auto& e) { return e.text.find("win_total") != std::string::npos; }),
              2);
}

}  // namespace

/** @file rewards_dialog_test.cpp The granted items as the player reads them, and the way out. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "config/configurations.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/terminal/ui_tree_view.h"

namespace {

using DataModel::Constants::ResourceItem;

// Sets up a configuration with one known resource and the label of the close button, and registers
// the dialog's templates so that ShowDialog can open it by name. The tests read the rows from the
// dialog's content and, in part, from the terminal's view of the screen.
class RewardsDialogTest : public ui_testing::UiTest {
protected:
    RewardsDialogTest() {
        config = std::make_shared<Configurations>();
        ResourceConfig silver;
        silver.id = "silver";
        config->Resources.push_back(silver);
        config->Localization.push_back({"silver", "", "Silver"});
        config->Localization.push_back({"close", "", "Close"});
        // The dictionary holds addresses of the vector's elements. It must be filled after the
        // last push_back, since growth moves the rows and would leave the addresses dangling.
        for (auto& row : config->Localization) config->Localization_dic[row.id] = &row;
        GlobalData::Configurations = config;
        LocalizationManager::ClearCache();
        RewardsController::RegisterTemplates();
    }
    // The configuration and the text cache are global, so both are emptied to keep this test's
    // texts out of the next one.
    ~RewardsDialogTest() override {
        GlobalData::Configurations = nullptr;
        LocalizationManager::ClearCache();
    }

    std::shared_ptr<Configurations> config;
};

TEST_F(RewardsDialogTest, EachGrantedItemIsARowOfTitleAndAmountAndCloseEndsTheDialog) {
    auto* dialog = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS);
    ASSERT_NE(dialog, nullptr);
    // A resource the configuration does not know still gets its row, under its id.
    const std::vector<ResourceItem> items{{"silver", 500}, {"mystery", 2}, {"silver", 30}};
    dialog->Initialize(items);
    Frames(1);

    std::vector<ResourceContainer*> rows;
    // Children come in the order they are shown, so the rows can be compared with the items by
    // index. Children that are not resource rows are passed over.
    for (engine::GameObject* child : dialog->content->children())
        if (auto* row = child->GetComponent<ResourceContainer>()) rows.push_back(row);
    // The two silver grants stay separate rows of 500 and 30; they are not summed.
    ASSERT_EQ(rows.size(), items.size());
    const std::vector<std::pair<std::string, std::string>> shown{
        {"Silver", "500"}, {"mystery", "2"}, {"Silver", "30"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Item(), items[i]) << i;
        EXPECT_EQ(rows[i]->title->text, shown[i].first) << i;
        EXPECT_EQ(rows[i]->amount->text, shown[i].second) << i;
    }

    // The player at the terminal reads the rows in order and has a Close to press.
    const UiTreeView view = UiTreeView::Capture();
    const auto first = view.text.find("500");
    const auto second = view.text.find("mystery");
    const auto third = view.text.find("30", second);
    ASSERT_NE(first, std::string::npos) << view.text;
    EXPECT_NE(view.text.find("Silver"), std::string::npos) << view.text;
    EXPECT_NE(view.text.find("mystery"), std::string::npos) << view.text;
    EXPECT_LT(first, second) << view.text;
    EXPECT_LT(second, third) << view.text;
    // The label compared is the localized text of "close", as the player sees it.
    const auto close = std::find_if(view.pressables.begin(), view.pressables.end(),
                                    [](const PressableControl& c) { return c.label == "Close"; });
    ASSERT_NE(close, view.pressables.end()) << view.text;
    auto* button = close->object.Get()->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    // Taken before the press, because the dialog is destroyed by it and only a handle can tell
    // that afterwards.
    const auto handle = dialog->GetHandle<RewardsController>();
    button->OnSubmit();
    Frames(2);
    EXPECT_FALSE(handle);
    // A new capture is needed: `view` is the text from before the press.
    EXPECT_EQ(UiTreeView::Capture().text.find("500"), std::string::npos);
}

// A bonus code opens the dialog on what it gave: every prize a row, and a crate, which the profile
// now holds, named and said to open when the hub next sets up.
TEST_F(RewardsDialogTest, ABonusCodeListsEveryPrizeAndSaysWhenItsCrateOpens) {
    ResourceConfig crate;
    crate.id = "crate_gold";
    crate.type = "crate";
    config->Resources.push_back(crate);
    // The push above may have moved the resource rows, so every address is entered again. The same
    // holds for the texts below, and nothing is looked up between the pushes and the refills.
    for (auto& row : config->Resources) config->Resources_dic[row.id] = &row;
    config->Localization.push_back({"crate_gold", "", "Gold crate"});
    config->Localization.push_back({"rewards_crate_opens_at_hub", "", "opens when you next come back to the map"});
    for (auto& row : config->Localization) config->Localization_dic[row.id] = &row;
    // Needed again because texts were added after the constructor cleared the cache.
    LocalizationManager::ClearCache();
    // A prize without a number counts as one, so "crate_gold" gives 1 and "silver:100" gives 100.
    // The code is stored as a number but is checked as typed text.
    config->Codes.push_back({2, 777777, {"crate_gold", "silver:100"}, ""});
    auto user = std::make_shared<UserData>();
    GlobalData::UserProfile = user;

    // The accepted code opens the dialog by itself; the test never calls ShowDialog and has to
    // look for the dialog afterwards.
    ASSERT_TRUE(UserProfileExtensions::CheckCode(*user, "777777"));
    Frames(1);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "crate_gold"), 1) << "the crate is held as a resource";
    RewardsController* dialog = nullptr;
    for (auto* d : engine().FindObjectsOfType<RewardsController>())
        if (d->IsOpened()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    struct Row {
        std::string title, amount;
        bool waits;
    };
    std::vector<Row> rows;
    for (engine::GameObject* child : dialog->content->children()) {
        auto* view = child->GetComponent<ResourceContainer>();
        if (!view) continue;
        bool waits = false;
        // A row waits when its child named "When" is switched on.
        for (engine::GameObject* part : child->children())
            waits = waits || (part->name() == "When" && part->activeSelf());
        rows.push_back({view->title->text, view->amount->text, waits});
    }
    ASSERT_EQ(rows.size(), 2u);
    // The rows keep the order of the code's prize list.
    EXPECT_EQ(rows[0].title, "Gold crate");
    EXPECT_EQ(rows[0].amount, "1");
    EXPECT_TRUE(rows[0].waits);
    EXPECT_EQ(rows[1].title, "Silver");
    EXPECT_EQ(rows[1].amount, "100");
    EXPECT_FALSE(rows[1].waits) << "silver is paid at once";
    const UiTreeView view = UiTreeView::Capture();
    EXPECT_NE(view.text.find("opens when you next come back to the map"), std::string::npos) << view.text;
    // The fixture's destructor doesn't touch the profile, so the test drops the one it set.
    GlobalData::UserProfile.reset();
}

TEST_F(RewardsDialogTest, NoItemsShowNoRowsButTheDialogStillCloses) {
    auto* dialog = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS);
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize({});
    Frames(1);
    EXPECT_TRUE(dialog->content->children().empty());
    const auto handle = dialog->GetHandle<RewardsController>();
    // Close is a child of the dialog itself, outside the content, and so it is there even when no
    // row is.
    for (engine::GameObject* child : dialog->gameObject().children())
        if (child->name() == "Close") child->GetComponent<engine::ui::Button>()->OnSubmit();
    Frames(2);
    EXPECT_FALSE(handle);
}

}  // namespace

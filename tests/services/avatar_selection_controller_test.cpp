/** @file avatar_selection_controller_test.cpp The flag choice of the profile dialog. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/avatar_selection_controller.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

// The profile starts with the flag "UA", and the two events that a choice raises are collected by
// name in the order they arrive. Tests open the dialog through the UiController and act on its
// items directly.
class AvatarSelectionTest : public testing_support::GlobalsTest {
protected:
    AvatarSelectionTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        GlobalData::Profile()->Flag = "UA";
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        // The handlers are keyed by this fixture and 0, which lets the destructor name them again
        // without keeping the lambdas.
        for (const char* name : {"SAVE_GAME", "AVATAR_CHANGED"})
            EventManager::AddEventListener(name, Events::EventHandler::Keyed(this, 0, [this, name](Events::Event&) { events.push_back(name); }));
    }
    ~AvatarSelectionTest() override {
        // An empty handler with the same key is enough for removal. A handler left behind would
        // push into the events vector of a destroyed fixture.
        for (const char* name : {"SAVE_GAME", "AVATAR_CHANGED"}) EventManager::RemoveEventListener(name, Events::EventHandler::Keyed(this, 0, {}));
        GlobalData::UserProfile.reset();
    }
    // Counts an item only while it is active in the hierarchy, so hidden ones are left out and a
    // closed dialog gives an empty list.
    std::vector<AvatarItemController*> Items() const {
        std::vector<AvatarItemController*> items;
        for (auto* object : engine::Engine::Current().AllObjects())
            if (auto* item = object->GetComponent<AvatarItemController>(); item && object->activeInHierarchy()) items.push_back(item);
        return items;
    }

    UiController* ui = nullptr;
    std::vector<std::string> events;
};

TEST_F(AvatarSelectionTest, TheListMarksTheCurrentFlagAndAnotherIsSavedAnnouncedAndCloses) {
    auto* dialog = ui->ShowDialog<AvatarSelectionController>("Avatars");
    ASSERT_NE(dialog, nullptr);
    // The list is built over several frames. The loop stops at the third wait or after ten frames,
    // so a stuck list fails the checks below instead of hanging the test.
    for (int i = 0; i < 10 && dialog->framesWaited < 3; ++i) Frames(1);
    Frames(2);
    const auto items = Items();
    ASSERT_EQ(items.size(), 12u) << "the built-in flags";
    // Twelve items with a wait after the 1st, 6th and 11th give 3, one wait per five items counted
    // from the first.
    EXPECT_EQ(dialog->framesWaited, 3) << "after the 1st, 6th and 11th item";
    int marked = 0;
    for (auto* item : items) {
        const bool shown = item->selected && item->selected->activeSelf();
        marked += shown;
        if (shown) {
            EXPECT_EQ(item->source.name, "UA");
        }
    }
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(events.empty()) << "opening does not announce the current flag";

    AvatarItemController* current = nullptr;
    AvatarItemController* germany = nullptr;
    for (auto* item : items) {
        if (item->source.name == "UA") current = item;
        if (item->source.name == "DE") germany = item;
    }
    ASSERT_TRUE(current && germany);
    // Choosing the flag already in the profile must raise no events, so the two expected below can
    // only come from the second click.
    current->OnClick();
    EXPECT_TRUE(events.empty()) << "choosing the current flag again does nothing";
    germany->OnClick();
    EXPECT_EQ(GlobalData::Profile()->Flag, std::optional<std::string>("DE"));
    // Comparing the vector also fixes the order: the save is requested before the change is
    // announced.
    EXPECT_EQ(events, (std::vector<std::string>{"SAVE_GAME", "AVATAR_CHANGED"}));
    Frames(2);
    EXPECT_TRUE(Items().empty()) << "the choice closes the dialog";
}

// Only a name found among the flag rows is shown as itself. A missing flag and the unknown "XX"
// both fall back to "default".
TEST_F(AvatarSelectionTest, AFlagThatNamesNoFlagRowShowsTheDefaultPicture) {
    std::string avatarRow;
    // Picks a name that does exist in the configuration but belongs to the avatar group, which
    // proves that the lookup checks the group and not just the name.
    for (const auto& avatar : GlobalData::Configurations->Avatars)
        if (avatar.group == AvatarConfig::AVATAR_GROUP) avatarRow = avatar.name;
    struct Case {
        std::optional<std::string> flag;
        std::string shown;
    };
    for (const auto& c : {Case{"DE", "DE"}, Case{std::nullopt, "default"}, Case{"XX", "default"}, Case{"", "default"},
                          Case{avatarRow, "default"}}) {
        SCOPED_TRACE(c.flag.value_or("(none)"));
        EXPECT_EQ(AvatarSelectionController::FlagName(c.flag), c.shown);
    }
}

}  // namespace

/** @file social_platform_controller_test.cpp The typed nickname rule of the account block. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/ui/ui_builder.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/social_platform_controller.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

// Checks the nickname rule twice: as the plain function FilterNickname, and through
// NicknameTextEditEnded with a real input field, a stored profile name and a UiController that can
// show the alert. The fixture records SAVE_GAME and NICKNAME_CHANGED in the order they arrive, so
// a test can tell a refused name from an accepted one by its events.
class NicknameTest : public testing_support::GlobalsTest {
protected:
    NicknameTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        GlobalData::Profile()->Nickname = "Stored";
        engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        auto& block = engine().CreateObject("Account");
        block.AddComponent<engine::ui::RectTransform>();
        field = &engine::ui::AddInputField(block, "Nickname", "Nickname");
        controller = &block.AddComponent<SocialPlatformController>();
        controller->nickname = field->GetHandle<engine::ui::InputField>();
        controller->InvalidateUi();
        for (const char* name : {"SAVE_GAME", "NICKNAME_CHANGED"})
            EventManager::AddEventListener(name, Events::EventHandler::Keyed(this, 0, [this, name](Events::Event&) { events.push_back(name); }));
    }
    ~NicknameTest() override {
        // Handlers are matched by their key, here this and 0, so an empty callback is enough to
        // remove them. The registered ones capture this and must not outlive the fixture.
        for (const char* name : {"SAVE_GAME", "NICKNAME_CHANGED"}) EventManager::RemoveEventListener(name, Events::EventHandler::Keyed(this, 0, {}));
        GlobalData::UserProfile.reset();
    }
    static bool AlertOpen() {
        // Matches part of the name of an active object, so a longer name still counts and a
        // deactivated alert does not.
        for (auto* object : engine::Engine::Current().AllObjects())
            if (object->activeInHierarchy() && object->name().find("InvalidNicknameAlert") != std::string::npos) return true;
        return false;
    }

    engine::ui::InputField* field = nullptr;
    SocialPlatformController* controller = nullptr;
    std::vector<std::string> events;
};

TEST_F(NicknameTest, TheFilterKeepsFourToTwelveAllowedCharacters) {
    struct Case {
        const char* typed;
        std::optional<std::string> stored;
    };
    // Characters are dropped first, then the length is judged. "abc!" leaves three and is refused,
    // while "a b c d" leaves exactly four and passes. "Player_Name-2024xyzW" is cut after twelve,
    // at the dash. An accented letter is two UTF-8 bytes and both go, so four of them leave
    // nothing despite being eight bytes long.
    for (const auto& c : {Case{"abc!", std::nullopt}, Case{"ab_-", "ab_-"}, Case{"Player_Name-2024xyzW", "Player_Name-"},
                          Case{"J\xc3\xb6rg123", "Jrg123"}, Case{"\xc3\xb6\xc3\xb6\xc3\xb6\xc3\xb6", std::nullopt},
                          Case{"", std::nullopt}, Case{"a b c d", "abcd"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SocialPlatformController::FilterNickname(c.typed), c.stored);
    }
}

TEST_F(NicknameTest, ARefusedNameOpensTheAlertAndTheFieldShowsTheStoredName) {
    // The refused text is put in the field first; otherwise the later check for "Stored" would
    // pass even if nothing had reset it.
    field->SetText("abc!");
    controller->NicknameTextEditEnded("abc!");
    Frames(1);
    EXPECT_TRUE(AlertOpen());
    EXPECT_EQ(field->text(), "Stored");
    EXPECT_EQ(GlobalData::Profile()->Nickname, "Stored");
    EXPECT_TRUE(events.empty());
}

TEST_F(NicknameTest, AnAcceptedNameIsSavedThenAnnounced) {
    controller->NicknameTextEditEnded("Player_Name-2024xyzW");
    EXPECT_EQ(GlobalData::Profile()->Nickname, "Player_Name-");
    // The vector comparison also fixes the order: the save is requested before listeners hear of
    // the new name.
    EXPECT_EQ(events, (std::vector<std::string>{"SAVE_GAME", "NICKNAME_CHANGED"}));
    EXPECT_FALSE(AlertOpen());
}

}  // namespace

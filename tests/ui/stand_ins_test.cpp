/** @file stand_ins_test.cpp What the stand-in screens and dialogs say, and the way back from each. */
#include <gtest/gtest.h>

#include <set>

#include "engine/input.h"
#include "engine/ui/controls.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_controllers.h"
#include "ui/stand_in_descriptions.h"
#include "ui_fixture.h"

namespace {

using namespace ui_testing;
using engine::GameObject;
using T = ScreenType;

GameObject* FindNamed(GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (GameObject* child : root.children())
        if (GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

std::string TextOf(GameObject& root, const std::string& name) {
    GameObject* object = FindNamed(root, name);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "(no " + name + ")";
}

void Press(GameObject& root, const std::string& name) {
    GameObject* button = FindNamed(root, name);
    ASSERT_TRUE(button && button->activeInHierarchy()) << "no " << name << " button";
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
}

// A stand-in that said only "a screen not built yet" would not tell the player where they are.
TEST(StandInDescriptionTest, EveryScreenAndDialogHasALineOfItsOwn) {
    const std::string screenFallback = StandInDescription(static_cast<ScreenType>(kScreenTypeCount));
    const std::string dialogFallback = StandInDescription(std::string("NoSuchDialog"));
    std::set<std::string> seen;
    for (int value = 0; value < kScreenTypeCount; ++value) {
        const std::string line = StandInDescription(static_cast<ScreenType>(value));
        EXPECT_NE(line, screenFallback) << ToString(static_cast<ScreenType>(value));
        EXPECT_TRUE(seen.insert(line).second) << "said twice: " << line;
    }
    for (const char* name : DialogNameConstants::kAll) {
        const std::string line = StandInDescription(std::string(name));
        EXPECT_NE(line, dialogFallback) << name;
        EXPECT_TRUE(seen.insert(line).second) << "said twice: " << line;
    }
    EXPECT_NE(StandInDescription(DialogNameConstants::STARTER_PACK_DIALOG), dialogFallback);
}

TEST_F(UiTest, AStandInScreenSaysWhatItIsAndBackReturnsWhereThePlayerCameFrom) {
    for (bool keepHistory : {true, false}) {
        SCOPED_TRACE(keepHistory ? "kept history" : "no history");
        Build({T::Map, T::Garage});
        auto* screen = ui->ShowScreen<StandInScreenController>(T::Showcase, std::string("car_42"), keepHistory);
        ASSERT_NE(screen, nullptr);
        GameObject& root = screen->gameObject();
        EXPECT_EQ(TextOf(root, "Title"), "Showcase (stand-in)");
        EXPECT_EQ(TextOf(root, "Description"), StandInDescription(T::Showcase));
        EXPECT_NE(TextOf(root, "Data").find("car_42"), std::string::npos);
        Press(root, "Back");
        Frames(1);
        // Without history the stack kept only the hub below.
        EXPECT_EQ(Stack(), keepHistory ? (std::vector<T>{T::Map, T::Garage}) : std::vector<T>{T::Map});
        EXPECT_TRUE(ui->GetCurrentScreen()->gameObject().activeSelf());
        ui->CloseAllScreens();
        Frames(1);
    }
}

TEST_F(UiTest, TheBackKeyLeavesAStandInScreenUnlessADialogIsOpenOverIt) {
    Build({T::Map});
    auto* screen = ui->ShowScreen<StandInScreenController>(T::Contracts, {}, true);
    ASSERT_NE(screen, nullptr);
    auto* dialog = ui->ShowDialog<DialogController>(DialogNameConstants::CRATE_MISSIONS);
    ASSERT_NE(dialog, nullptr);
    Frames(1);
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(Stack(), (std::vector<T>{T::Map, T::Contracts})) << "the back key is the dialog's";
    dialog->Close(true);
    Frames(1);
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(Stack(), std::vector<T>{T::Map});
}

TEST_F(UiTest, BackFromAStandInWithNothingBelowOpensTheHub) {
    ui->ShowScreen(T::Contracts, {}, false);
    ASSERT_EQ(Stack(), std::vector<T>{T::Contracts});
    Press(ui->GetCurrentScreen()->gameObject(), "Back");
    Frames(1);
    EXPECT_EQ(Stack(), std::vector<T>{T::Map});
}

TEST_F(UiTest, AStandInDialogSaysWhatItIsAndClosesBackToItsScreen) {
    Build({T::Map});
    auto* dialog = ui->ShowDialog<StandInDialogController>(DialogNameConstants::LEAGUES_INFO_DIALOG);
    ASSERT_NE(dialog, nullptr);
    Frames(1);
    GameObject& root = dialog->gameObject();
    EXPECT_EQ(TextOf(root, "Title"), "LeaguesInfoDialog (stand-in)");
    EXPECT_EQ(TextOf(root, "Description"), StandInDescription(std::string(DialogNameConstants::LEAGUES_INFO_DIALOG)));
    auto handle = dialog->GetHandle<StandInDialogController>();
    Press(root, "Close");
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Stack(), std::vector<T>{T::Map});
    EXPECT_TRUE(Screen(T::Map)->gameObject().activeSelf());
}

// Under the overlay nothing could be pressed: a stand-in over a screen uncovers itself. One opened
// above the overlays (as the load opens its dialogs) is seen anyway and leaves the load's overlay.
TEST_F(UiTest, AStandInDialogUnderALoadingOverlayHidesItUnlessItOpensAboveTheOverlays) {
    Build({T::Map});
    auto* splash = SplashScreenController::Instance();
    splash->ShowByTypeImmidiate(SplashScreenType::DEFAULT);
    ASSERT_TRUE(splash->IsActive());
    auto* above = ui->ShowDialog<DialogController>(DialogNameConstants::ERROR_CLIENT_IS_OUTDATED,
                                                   ui->AlwaysOverlayParent(), "");
    ASSERT_NE(above, nullptr);
    Frames(20);
    EXPECT_TRUE(splash->IsActive());
    above->Close(true);
    ASSERT_NE(ui->ShowDialog<DialogController>(DialogNameConstants::LEAGUES_INFO_DIALOG), nullptr);
    Frames(20);
    EXPECT_FALSE(splash->IsActive());
}

}  // namespace

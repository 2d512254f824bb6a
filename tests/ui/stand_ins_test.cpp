/** @file stand_ins_test.cpp What the stand-in screens and dialogs say, and the way back from each. */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/startup_scene.h"
#include "common/engine_fixture.h"
#include "engine/input.h"
#include "engine/ui/controls.h"
#include "ui/default_templates.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/stand_in_controllers.h"
#include "ui/stand_in_descriptions.h"
#include "ui_fixture.h"

namespace {

using testing_support::FindNamed;
using testing_support::TextOf;

using namespace ui_testing;
using engine::GameObject;
using T = ScreenType;

void Press(GameObject& root, const std::string& name) {
    GameObject* button = FindNamed(root, name);
    ASSERT_TRUE(button && button->activeInHierarchy()) << "no " << name << " button";
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
}

// A stand-in that said only "a screen not built yet" would not tell the player where they are.
TEST(StandInDescriptionTest, EveryDescribedViewHasALineOfItsOwn) {
    // The count is one past the last screen type, so the cast gives a value that no description
    // covers and yields the fallback text. The invented dialog name does the same for dialogs.
    const std::string screenFallback = StandInDescription(static_cast<ScreenType>(kScreenTypeCount));
    const std::string dialogFallback = StandInDescription(std::string("NoSuchDialog"));
    // Both loops share this set, so a dialog may not repeat a screen's line either.
    std::set<std::string> seen;
    for (int value = 0; value < kScreenTypeCount; ++value) {
        const auto type = static_cast<ScreenType>(value);
        if (!HasStandInDescription(type)) continue;
        const std::string line = StandInDescription(type);
        EXPECT_NE(line, screenFallback) << ToString(type);
        EXPECT_TRUE(seen.insert(line).second) << "said twice: " << line;
    }
    for (const char* name : DialogNameConstants::kAll) {
        if (!HasStandInDescription(std::string(name))) continue;
        const std::string line = StandInDescription(std::string(name));
        EXPECT_NE(line, dialogFallback) << name;
        EXPECT_TRUE(seen.insert(line).second) << "said twice: " << line;
    }
}

// Every template of the game registered, as the game starts: which views still stand in.
class StandInListTest : public testing_support::EngineTest {
protected:
    StandInListTest() {
        StartupScene::RegisterGame(engine());
        DefaultTemplates::Register();
    }

    struct View {
        std::string name;  // a screen's type or a dialog's name
        bool standIn;
        bool described;
    };

    static std::vector<View> Views() {
        std::vector<View> views;
        for (int value = 0; value < kScreenTypeCount; ++value) {
            const auto type = static_cast<ScreenType>(value);
            const std::string name = ToString(type);
            views.push_back({name, DefaultTemplates::IsStandIn("Ui/Screens/" + name), HasStandInDescription(type)});
        }
        std::set<std::string> dialogs(DialogNameConstants::kAll.begin(), DialogNameConstants::kAll.end());
        // Added by hand so that it is covered whatever kAll holds; the set drops it if it is there
        // already.
        dialogs.insert(DialogNameConstants::STARTER_PACK_DIALOG);
        for (const std::string& name : dialogs)
            views.push_back({name, DefaultTemplates::IsStandIn("Ui/Dialogs/" + name), HasStandInDescription(name)});
        return views;
    }
};

// A line kept for a built view would let the list of stand-ins outlive them.
TEST_F(StandInListTest, AViewHasAStandInLineExactlyWhileItIsAStandIn) {
    int standIns = 0;
    for (const View& view : Views()) {
        standIns += view.standIn;
        EXPECT_EQ(view.described, view.standIn) << view.name << (view.standIn ? " stands in" : " is built");
    }
    EXPECT_GT(standIns, 0);
}

// README's entry of stand-ins: every name in double quotes from its first line to the next entry.
std::set<std::string> ReadmeStandIns() {
    // The source folder is a macro that the build has to supply. If the file cannot be opened, the
    // result is an empty set, which the caller's first assertion reports.
    std::ifstream file(std::string(NIGHTLANE_SOURCE_DIR) + "/README.md");
    std::string line;
    std::string entry;
    bool inside = false;
    while (std::getline(file, line)) {
        // The entry's own first line also begins with "- ", so it has to be recognised before the
        // test for the next entry, or it would end what it opens.
        if (line.starts_with("- These screens and dialogs are stand-ins")) inside = true;
        else if (inside && line.starts_with("- ")) break;
        // The line break is kept, so a name wrapped inside its quotes would be read with the break
        // in it and match no view.
        if (inside) entry += line + "\n";
    }
    std::set<std::string> names;
    for (std::size_t open = entry.find('"'); open != std::string::npos; open = entry.find('"', open + 1)) {
        const std::size_t close = entry.find('"', open + 1);
        if (close == std::string::npos) break;
        names.insert(entry.substr(open + 1, close - open - 1));
        // Moves on to the closing quote so that the search continues behind it. Otherwise that
        // quote would open the next name, and "A", "B" would yield the comma between them as well.
        open = close;
    }
    return names;
}

TEST_F(StandInListTest, ReadmeNamesEveryStandInAndNoBuiltView) {
    const std::set<std::string> listed = ReadmeStandIns();
    ASSERT_FALSE(listed.empty()) << "README has no entry beginning \"- These screens and dialogs are stand-ins\"";
    std::set<std::string> standIns;
    for (const View& view : Views())
        if (view.standIn) standIns.insert(view.name);
    // Each direction has its own loop, so a failure names the view and says whether the README
    // lacks it or lists it wrongly.
    for (const std::string& name : standIns) EXPECT_TRUE(listed.contains(name)) << name << " stands in; README does not say so";
    for (const std::string& name : listed) EXPECT_TRUE(standIns.contains(name)) << "README lists " << name << ", which is built";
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
        // Only the passed value is looked for, so the wording around it may change freely.
        EXPECT_NE(TextOf(root, "Data").find("car_42"), std::string::npos);
        Press(root, "Back");
        Frames(1);
        // Without history the stack kept only the hub below.
        EXPECT_EQ(Stack(), keepHistory ? (std::vector<T>{T::Map, T::Garage}) : std::vector<T>{T::Map});
        EXPECT_TRUE(ui->GetCurrentScreen()->gameObject().activeSelf());
        // Empties the stack so that the second turn builds its screens from nothing.
        ui->CloseAllScreens();
        Frames(1);
    }
}

TEST_F(UiTest, TheBackKeyLeavesAStandInScreenUnlessADialogIsOpenOverIt) {
    Build({T::Map});
    auto* screen = ui->ShowScreen<StandInScreenController>(T::DebugTrack, {}, true);
    ASSERT_NE(screen, nullptr);
    auto* dialog = ui->ShowDialog<DialogController>(DialogNameConstants::BUY_VIP);
    ASSERT_NE(dialog, nullptr);
    Frames(1);
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(Stack(), (std::vector<T>{T::Map, T::DebugTrack})) << "the back key is the dialog's";
    dialog->Close(true);
    Frames(1);
    // The same key now reaches the screen, since no dialog is open above it.
    engine::Input::Tap(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(Stack(), std::vector<T>{T::Map});
}

TEST_F(UiTest, BackFromAStandInWithNothingBelowOpensTheHub) {
    ui->ShowScreen(T::DebugTrack, {}, false);
    ASSERT_EQ(Stack(), std::vector<T>{T::DebugTrack});
    // Closing the only screen would leave the player with none, so the map has to open in its
    // place.
    Press(ui->GetCurrentScreen()->gameObject(), "Back");
    Frames(1);
    EXPECT_EQ(Stack(), std::vector<T>{T::Map});
}

TEST_F(UiTest, AStandInDialogSaysWhatItIsAndClosesBackToItsScreen) {
    Build({T::Map});
    auto* dialog = ui->ShowDialog<StandInDialogController>(DialogNameConstants::DEBUG_SERVER_UTILS_DIALOG);
    ASSERT_NE(dialog, nullptr);
    Frames(1);
    GameObject& root = dialog->gameObject();
    EXPECT_EQ(TextOf(root, "Title"), "DebugServerUtilsDialog (stand-in)");
    EXPECT_EQ(TextOf(root, "Description"), StandInDescription(std::string(DialogNameConstants::DEBUG_SERVER_UTILS_DIALOG)));
    // Taken while the dialog is alive. After the close the raw pointer may no longer be used, but
    // the handle can still be asked and reads false.
    auto handle = dialog->GetHandle<StandInDialogController>();
    Press(root, "Close");
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Stack(), std::vector<T>{T::Map});
    EXPECT_TRUE(Screen(T::Map)->gameObject().activeSelf());
}

TEST_F(UiTest, AStandInAlertIsTitledByItsNameWithoutItsFolder) {
    Build({T::Map});
    // The constant holds a folder before the alert's name, and only the part behind the folder
    // belongs in the title.
    auto* dialog = ui->ShowDialog<StandInDialogController>(DialogNameConstants::ALERT_DONUTS_TICKET);
    ASSERT_NE(dialog, nullptr);
    Frames(1);
    EXPECT_EQ(TextOf(dialog->gameObject(), "Title"), "DonutsTicketAlert (stand-in)");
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
    // Twenty frames give a hide time to finish if one was started, so an overlay that is still
    // active means that none was.
    Frames(20);
    EXPECT_TRUE(splash->IsActive());
    // Closed before the second dialog opens, so that only the second can be what hides the
    // overlay.
    above->Close(true);
    ASSERT_NE(ui->ShowDialog<DialogController>(DialogNameConstants::DEBUG_SERVER_UTILS_DIALOG), nullptr);
    Frames(20);
    EXPECT_FALSE(splash->IsActive());
}

}  // namespace

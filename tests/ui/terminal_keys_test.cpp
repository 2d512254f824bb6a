/** @file terminal_keys_test.cpp Keys from a terminal: decoding, driving a race screen, typed lines, scrolling. */
#include "ui/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "car/drive/pedal_button.h"
#include "engine/input.h"
#include "engine/keyboard.h"
#include "engine/time.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_controller.h"
#include "ui/terminal/terminal_front_end.h"
#include "ui_fixture.h"

namespace {

using Kind = TerminalKey::Kind;
using engine::Input;
using engine::KeyCode;
namespace ui = engine::ui;

// Decode takes a whole run of bytes and gives its keys in order, so a case may hold several keys.
// A sequence it has no key for becomes a single Unknown: the four bytes of Delete must not leave a
// stray "3" or "~" behind as typed characters.
TEST(TerminalKeysTest, DecodesArrowsEnterBackspaceEscapeAndCharacters) {
    struct Case {
        std::string bytes;
        std::vector<TerminalKey> keys;
    };
    const std::vector<Case> cases = {
        {"\x1b[A\x1b[B\x1b[C\x1b[D", {{Kind::Up}, {Kind::Down}, {Kind::Right}, {Kind::Left}}},
        {"\x1bOC", {{Kind::Right}}},                        // application cursor mode
        {"\x1b[1;5D", {{Kind::Left}}},                      // with a modifier
        {"\x1b", {{Kind::Escape}}},                         // alone at the end of a read
        {"\x1b\x1b[A", {{Kind::Escape}, {Kind::Up}}},
        {"\x1b[3~", {{Kind::Unknown}}},                     // Delete
        {"\x1b[15~", {{Kind::Unknown}}},                    // F5
        {"12\r", {{Kind::Character, '1'}, {Kind::Character, '2'}, {Kind::Enter}}},
        {"a\n", {{Kind::Character, 'a'}, {Kind::Enter}}},
        {"\x7f\b", {{Kind::Backspace}, {Kind::Backspace}}},
        {"\x04", {{Kind::EndOfInput}}},
        {"\x01", {{Kind::Unknown}}},
        {" :", {{Kind::Character, ' '}, {Kind::Character, ':'}}},
    };
    // The message gives the length of the bytes, because many of them are control codes that a
    // terminal would act on if they were printed.
    for (const auto& c : cases) EXPECT_EQ(TerminalKeys::Decode(c.bytes), c.keys) << "bytes of length " << c.bytes.size();
}

// CompleteLength tells how many leading bytes can be decoded now. In "ab", escape, "[" the first
// two bytes are whole keys and the other two wait, so it gives 2; with "a" before a finished arrow
// all 4 bytes count. Decoding past that length would turn half an arrow into an Escape and a typed
// "[".
TEST(TerminalKeysTest, AnEscapeSequenceStillBeingSentWaitsForTheRest) {
    EXPECT_EQ(TerminalKeys::CompleteLength("ab\x1b["), 2u);
    EXPECT_EQ(TerminalKeys::CompleteLength("\x1b[1;5"), 0u);
    EXPECT_EQ(TerminalKeys::CompleteLength("\x1bO"), 0u);
    EXPECT_EQ(TerminalKeys::CompleteLength("a\x1b[A"), 4u);
    EXPECT_EQ(TerminalKeys::CompleteLength("\x1b"), 1u) << "a lone escape is the key";
    EXPECT_EQ(TerminalKeys::CompleteLength("xy"), 2u);
}

// A race screen with the HUD's steering and nitro pedals, a hub screen with a button, and a
// 40-row list.
class KeysTest : public ui_testing::UiTest {
protected:
    // The counters are static so that listeners and screens made inside the templates can reach
    // them without holding the fixture. They outlive a test, so the constructor has to set them
    // back to 0.
    static inline int counted = 0;
    static inline int backs = 0;

    class BackScreen : public ScreenController {
    protected:
        // GetKeyUp is true or false, so this adds 1 in a frame where Escape is let go. A count of
        // 0 therefore shows that the screen never saw the key released.
        void Update() override { backs += Input::GetKeyUp(KeyCode::Escape); }
    };

    // Registers the templates before a test body runs, since ShowScreen is the first thing the
    // tests do with them.
    KeysTest() {
        counted = backs = 0;
        // The pedals are added straight to the root, under the names that Pedal() looks for among
        // the screen's direct children.
        ui::RegisterTemplate("Ui/Screens/Race", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<BackScreen>();
            for (const char* name : {"Left", "Right", "Nitro"}) {
                auto& pedal = ui::AddPanel(root, name);
                pedal.AddComponent<ui::Image>();
                pedal.AddComponent<PedalButton>();
                ui::AddLabel(pedal, "Label", name);
            }
        });
        ui::RegisterTemplate("Ui/Screens/Map", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<BackScreen>();
            ui::AddButton(root, "Count", "Count").onClick.AddListener([] { ++counted; });
            ui::ScrollRect& list = ui::AddScrollView(root, "Cars");
            auto* viewport = list.viewport->GetComponent<ui::RectTransform>();
            // Both anchors sit on the centre point, so the offsets alone give the size: 200 wide
            // and 400 high. With rows of 50 that is a page of 8.
            viewport->anchorMin = viewport->anchorMax = {0.5f, 0.5f};
            viewport->offsetMin = {-100, -200};
            viewport->offsetMax = {100, 200};
            auto* content = list.content->GetComponent<ui::RectTransform>();
            // The content hangs from the viewport's top edge and stretches across its width. Its
            // height is 40 rows of 50, which is 2000, or five pages.
            content->anchorMin = {0, 1};
            content->anchorMax = {1, 1};
            content->pivot = {0.5f, 1};
            content->offsetMin = {0, -40 * 50};
            content->offsetMax = {0, 0};
            // Row 0 spans 0 to -50 and row 7 spans -350 to -400, the last one inside the viewport.
            // Object names count from 0 and the labels from 1, so Row7 reads "Car 8".
            for (int row = 0; row < 40; ++row) {
                auto& item = ui::AddLabel(*list.content, "Row" + std::to_string(row), "Car " + std::to_string(row + 1));
                auto* rect = item.gameObject().GetComponent<ui::RectTransform>();
                rect->anchorMin = {0, 1};
                rect->anchorMax = {1, 1};
                rect->offsetMin = {0, -50.0f * (row + 1)};
                rect->offsetMax = {0, -50.0f * row};
            }
        });
    }
    // Installing a front end leaves the keyboard marked as present for the whole engine; clearing
    // that keeps one test's state out of the next.
    ~KeysTest() override { engine::SetKeyboardPresent(false); }

    // Installs a front end whose input stream is at its end from the start, so what these tests
    // type comes through TypeKeys. The front end is given this fixture's streams, and the tests
    // that call this destroy its game object before they finish, while both streams still exist.
    TerminalFrontEnd& Keys() {
        in.setstate(std::ios::eofbit);
        frontEnd = &TerminalFrontEnd::Install(in, out, TerminalStyle::Plain, -1);
        return *frontEnd;
    }
    // Looks only at the direct children of the current screen and gives null when none has the
    // name. A pedal on a dialog is not found here.
    PedalButton* Pedal(const char* name) {
        auto* screen = ui->GetCurrentScreen();
        for (engine::GameObject* child : screen->gameObject().children())
            if (child->name() == name) return child->GetComponent<PedalButton>();
        return nullptr;
    }
    /// Plays the typed lines in `actions` and gives each "LIST: rows" line the views showed, in
    /// turn ("" while none showed).
    std::vector<std::string> RowsShown(const std::filesystem::path& actions, const std::string& list) {
        // The file is a local that the front end reads from, so the front end has to be destroyed
        // before this function returns.
        std::ifstream file(actions);
        TerminalFrontEnd& frontEnd = TerminalFrontEnd::Install(file, out);
        std::vector<std::string> rows;
        // Runs until the game is asked to quit, with 600 frames as the limit so that a script that
        // never ends cannot hang the test. That is 20 seconds at the 30 frames a second used for
        // the hold times below.
        for (int frame = 0; frame < 600 && !engine().quitRequested(); ++frame) {
            Frames(1);
            const std::string& text = frontEnd.LastView().text;
            const auto at = text.find(list + ": rows ");
            // Cuts from the list's name to the end of its line. If no newline follows, the length
            // is huge and substr stops at the end of the text.
            const std::string line = at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
            // A line is kept only when it differs from the one before, so frames without a change
            // add nothing. Rows seen again after others are listed again, which is how scrolling
            // back up shows in the result.
            if (rows.empty() || rows.back() != line) rows.push_back(line);
        }
        engine().DestroyImmediate(frontEnd.gameObject());
        return rows;
    }
    // Counts the printed lines that begin with "Unknown", the word that opens the front end's
    // answer to a line it cannot carry out.
    int Hints() const {
        int hints = 0;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) hints += line.starts_with("Unknown");
        return hints;
    }

    std::istringstream in;
    std::ostringstream out;
    TerminalFrontEnd* frontEnd = nullptr;
};

constexpr const char* kRight = "\x1b[C";

TEST_F(KeysTest, OnARaceScreenAKeyHoldsItsControlUntilItsRepeatsStop) {
    ui->ShowScreen(ScreenType::Race, {}, false);
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    // An assertion that stops the test, because the key checks after it mean nothing if keys are
    // being typed instead.
    ASSERT_TRUE(keys.Driving());
    EXPECT_TRUE(engine::KeyboardPresent());
    EXPECT_NE(out.str().find("Keys: \u2190/\u2192 steer  Space/\u2191 nitro  \u2193 brake  A/D drift  Esc pause"), std::string::npos)
        << "the race view says which keys drive";

    keys.TypeKeys(kRight);
    Frames(1);
    EXPECT_TRUE(Pedal("Right")->isPressed);
    // The engine key is looked at one frame after the pedal, both here and on release below.
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow)) << "its engine key too";

    // The terminal's auto-repeat, each repeat within the hold: still down.
    const int holdFrames = static_cast<int>(TerminalFrontEnd::kHoldSeconds * 30);
    // Each wait ends two frames before the hold would run out. The pedal stays down through all
    // four only if each repeat starts the hold's time afresh.
    for (int repeat = 0; repeat < 4; ++repeat) {
        Frames(holdFrames - 2);
        keys.TypeKeys(kRight);
    }
    Frames(1);
    EXPECT_TRUE(Pedal("Right")->isPressed);
    // No repeat for the hold's time: let go.
    Frames(holdFrames + 1);
    // One frame more than the hold has passed since the last check, with no repeat typed, so the
    // pedal must be up.
    EXPECT_FALSE(Pedal("Right")->isPressed);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));

    // Space fires nitro: one press of the pedal.
    keys.TypeKeys(" ");
    Frames(1);
    EXPECT_TRUE(Pedal("Nitro")->TakePress());
    // Unknown keys, and letters that drive nothing, are dropped without a word.
    keys.TypeKeys("\x1b[3~qz\x01");
    Frames(2);
    EXPECT_EQ(Hints(), 0);
    EXPECT_TRUE(keys.TypedLine().empty());
    // Escape is the back key: on a race its Pause, waited for while the race offers none yet.
    keys.TypeKeys("\x1b");
    Frames(3);
    // The race template has no Pause button, so Escape finds nothing to press. The count also
    // shows that the key was not handed to the screen instead.
    EXPECT_EQ(backs, 0);
    int paused = 0;
    // No second Escape is typed: the one from before must still be pending and press this button
    // when it appears. The listener holds the local counter by reference, which works because the
    // frames that call it run inside this test.
    ui::AddButton(ui->GetCurrentScreen()->gameObject(), "Pause", "Pause").onClick.AddListener([&paused] { ++paused; });
    Frames(3);
    EXPECT_EQ(paused, 1) << "the first Escape pauses the race once it can";
    EXPECT_EQ(backs, 0);
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(KeysTest, ALineBegunWithAColonInARaceIsTypedAndSent) {
    ui->ShowScreen(ScreenType::Race, {}, false);
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    // The delete byte takes back the "x", so ":qx" becomes ":q" and the rest completes ":quit".
    // The hex escape ends before the "u", which is not a hex digit.
    keys.TypeKeys(":qx\x7fuit");
    Frames(1);
    EXPECT_FALSE(keys.Driving()) << "keys type while a line is begun";
    EXPECT_EQ(keys.TypedLine(), ":quit");
    EXPECT_FALSE(Pedal("Right")->isPressed);
    // The colon only opens the line in a race and is no part of the command, since ":quit" ends
    // the game as "quit" does elsewhere.
    keys.TypeKeys("\r");
    Frames(3);
    EXPECT_TRUE(engine().quitRequested());
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(KeysTest, ElsewhereTypedLinesPressByNumberOrNameAndEscapeIsBack) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    EXPECT_FALSE(keys.Driving());
    EXPECT_NE(out.str().find("\nKeys: number+Enter press \u00b7 Esc back \u00b7 scroll Cars up|down \u00b7 quit\n"),
              std::string::npos)
        << "a view where keys type names the first press: " << out.str();
    // Count is the only button on this screen, so it is number 1.
    keys.TypeKeys("1");
    Frames(1);
    EXPECT_EQ(keys.TypedLine(), "1");
    EXPECT_EQ(counted, 0) << "nothing is sent before Enter";
    keys.TypeKeys("\r");
    Frames(3);
    EXPECT_EQ(counted, 1);
    // The button is called "Count", so a typed name matches whatever its case.
    keys.TypeKeys("count\r");
    Frames(3);
    EXPECT_EQ(counted, 2);
    keys.TypeKeys("\x1b[C\x1b[A");  // arrows drive nothing here
    Frames(2);
    EXPECT_EQ(Hints(), 0);
    // The hub has nothing for Escape to press, so the engine key goes down and up within these
    // frames and the screen counts one release.
    keys.TypeKeys("\x1b");
    Frames(3);
    EXPECT_EQ(backs, 1);
    // Ctrl-D on an empty line ends the input.
    keys.TypeKeys("\x04");
    // The typed line is empty here: both earlier lines were sent with Enter, and the arrows and
    // Escape added no characters.
    Frames(3);
    EXPECT_TRUE(engine().quitRequested());
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(KeysTest, ScrollMovesAListAPageAndBack) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    const auto path = dataFolder() / "actions.txt";
    // The waits give each scroll time to show before the next one; without them a position could
    // pass unseen by RowsShown. The last three scrolls are wrong on purpose, and each must give a
    // hint and leave the rows alone.
    std::ofstream(path) << "scroll cars down\nwait 0.2\nscroll Cars up\nwait 0.2\nscroll Cars down 3\nwait 0.2\n"
                           "scroll Cars sideways\nscroll Trucks down\nscroll Cars down -1\nwait 0.2\n";
    const std::vector<std::string> rows = RowsShown(path, "Cars");
    // A page is 8 rows, so down goes from 1-8 to 9-16 and up goes back. "down 3" counts rows
    // rather than pages and moves from 1-8 to 4-11.
    EXPECT_EQ(rows, (std::vector<std::string>{"Cars: rows 1-8 of 40", "Cars: rows 9-16 of 40", "Cars: rows 1-8 of 40",
                                              "Cars: rows 4-11 of 40"}));
    EXPECT_EQ(Hints(), 3) << "one line each for a bad way, an unknown view and a bad count";
    EXPECT_NE(out.str().find("the scroll views here: Cars."), std::string::npos);
}

TEST_F(KeysTest, AListWhoseRowsLieBeyondItsContentScrollsAndSaysWhenItCannot) {
    // Rows placed one under another by their list, with no layout to size the content to them.
    ui::RegisterTemplate("Ui/Screens/Garage", [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<BackScreen>();
        ui::ScrollRect& list = ui::AddScrollView(root, "Steps");
        auto* viewport = list.viewport->GetComponent<ui::RectTransform>();
        // Here the viewport is 300 high, which fits 6 rows of 50, so 12 rows make two pages. The
        // content's own size is never set, so the extent to scroll has to come from the rows.
        viewport->anchorMin = viewport->anchorMax = {0.5f, 0.5f};
        viewport->offsetMin = {-100, -150};
        viewport->offsetMax = {100, 150};
        for (int row = 0; row < 12; ++row) {
            auto& item = ui::AddLabel(*list.content, "Row" + std::to_string(row), "Level " + std::to_string(row + 1));
            auto* rect = item.gameObject().GetComponent<ui::RectTransform>();
            // Anchors and pivot are all the top left corner, so the anchored position is the row's
            // own top left corner, 50 lower for each row.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
            rect->SetSizeDelta({200, 50});
            rect->SetAnchoredPosition({0, -50.0f * row});
        }
    });
    ui->ShowScreen(ScreenType::Garage, {}, false);
    const auto path = dataFolder() / "actions.txt";
    // The first scroll asks to go up from the top and is refused. The next reaches rows 7-12, the
    // end, so neither "down 20" nor the last "down" can move further.
    std::ofstream(path) << "scroll Steps up\nwait 0.2\nscroll Steps down\nwait 0.2\nscroll Steps down 20\nwait 0.2\n"
                           "scroll Steps down\nwait 0.2\n";
    const std::vector<std::string> rows = RowsShown(path, "Steps");
    // Only two entries remain for four scrolls, because a refused scroll leaves the line unchanged
    // and RowsShown drops repeats.
    EXPECT_EQ(rows, (std::vector<std::string>{"Steps: rows 1-6 of 12", "Steps: rows 7-12 of 12"}));
    EXPECT_NE(out.str().find("Steps shows its first rows: it cannot scroll up."), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Steps shows its last rows: it cannot scroll down."), std::string::npos);
}

}  // namespace

// A dialog with a Close button, a drag HUD's gear buttons and the start lights over the race.
class ViewKeysTest : public KeysTest {
protected:
    static inline int closes = 0, gearsUp = 0, gearsDown = 0;

    // The base constructor has already run, so this registers the race screen a second time and
    // the tests count on the later template being the one shown. Its race has Nitro and gear
    // buttons but no Left or Right pedal, so Pedal("Right") would be null here. The hub screen
    // stays as the base made it.
    ViewKeysTest() {
        closes = gearsUp = gearsDown = 0;
        ui::RegisterTemplate("Ui/Dialogs/TestDialog", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<DialogController>();
            // The listener keeps a handle by value and tests it before Close, so a press does not
            // rely on the controller still being there.
            auto closer = root.AddComponent<DialogCloseController>().GetHandle<DialogCloseController>();
            ui::AddBlocker(root);
            // Yes stands before Close and counts nothing, so closes rises only if Escape picks the
            // Close button itself and not just the dialog's first one.
            ui::AddButton(root, "Yes", "Yes");
            ui::AddButton(root, "Close", "Close").onClick.AddListener([closer] {
                // Counted before the handle is tested, so the figure is the number of presses,
                // whether or not a dialog then closed.
                ++closes;
                if (closer) closer->Close(false);
            });
        });
        ui::RegisterTemplate("Ui/Screens/Race", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<BackScreen>();
            auto& nitro = ui::AddPanel(root, "Nitro");
            nitro.AddComponent<ui::Image>();
            nitro.AddComponent<PedalButton>();
            ui::AddButton(root, "Up", "Gear up").onClick.AddListener([] { ++gearsUp; });
            ui::AddButton(root, "Down", "Gear down").onClick.AddListener([] { ++gearsDown; });
        });
        ui::RegisterTemplate("Ui/Dialogs/RaceStartLightsTachometerMinigame", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<DialogController>();
            ui::AddLabel(root, "TapToBegin", "Tap to begin");
            auto& pedal = ui::AddPanel(root, "Pedal");
            pedal.AddComponent<ui::Image>();
            pedal.AddComponent<PedalButton>();
        });
    }
    // Searches all the engine's objects, because the dialog is not a child of the current screen
    // where Pedal() looks. It takes the first object named Pedal; of this fixture's templates only
    // the start lights have one.
    PedalButton* DialogPedal() {
        for (engine::GameObject* object : engine().AllObjects())
            if (object->name() == "Pedal") return object->GetComponent<PedalButton>();
        return nullptr;
    }
};

TEST_F(ViewKeysTest, EscapeClosesADialogOverTheHubWithoutTheKeyAndOnTheBareHubIsTheGamesKey) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    // Three rounds show that Escape works for each newly opened dialog, and that no key press is
    // saved up for the hub meanwhile.
    for (int dialog = 0; dialog < 3; ++dialog) {
        ui->ShowDialog("TestDialog");
        Frames(2);
        keys.TypeKeys("\x1b");
        Frames(4);
        EXPECT_EQ(closes, dialog + 1) << "Escape pressed the dialog's Close";
        EXPECT_EQ(backs, 0) << "and the hub under it never saw the key";
    }
    // The last dialog must be gone from the view, or the next Escape would go to it and not to the
    // hub.
    EXPECT_EQ(keys.LastView().text.find("[dialog]"), std::string::npos);
    keys.TypeKeys("\x1b");
    Frames(3);
    EXPECT_EQ(backs, 1) << "on the bare hub the key is the game's";
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(ViewKeysTest, TheDragHudsGearsHaveKeysNamedOnItsKeysLine) {
    ui->ShowScreen(ScreenType::Race, {}, false);
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    ASSERT_TRUE(keys.Driving());
    EXPECT_NE(out.str().find("W gear up  S gear down"), std::string::npos);
    EXPECT_NE(out.str().find("Esc pause"), std::string::npos);
    // Both cases of the letter shift up, giving 2, and one "s" shifts down. The frames between
    // them let each press finish before the next key arrives.
    keys.TypeKeys("w");
    Frames(3);
    keys.TypeKeys("W");
    Frames(3);
    keys.TypeKeys("s");
    Frames(3);
    EXPECT_EQ(gearsUp, 2);
    EXPECT_EQ(gearsDown, 1);
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(ViewKeysTest, OnTheStartLightsSpaceBeginsAndHoldsThePedal) {
    ui->ShowScreen(ScreenType::Race, {}, false);
    ui->ShowDialog("RaceStartLightsTachometerMinigame");
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    ASSERT_TRUE(keys.Driving()) << "keys act on the dialog over the race";
    EXPECT_NE(out.str().find("Space: begin, hold Space: revs"), std::string::npos);
    // One Space has two effects here: the engine sees a key, which is the tap, and the dialog's
    // pedal is held.
    keys.TypeKeys(" ");
    Frames(2);
    EXPECT_TRUE(Input::AnyKey()) << "the tap that begins the lights";
    ASSERT_NE(DialogPedal(), nullptr);
    EXPECT_TRUE(DialogPedal()->isPressed);
    const int holdFrames = static_cast<int>(TerminalFrontEnd::kHoldSeconds * 30);
    // Nothing more is typed, so two frames past the hold's length the pedal has been let go.
    Frames(holdFrames + 2);
    EXPECT_FALSE(DialogPedal()->isPressed) << "let go once the repeats stop";
    EXPECT_EQ(Pedal("Nitro")->isPressed, false) << "Space is the pedal's here, not the nitro's";
    // Letters are typed on a dialog: its buttons are pressed by name.
    keys.TypeKeys("x");
    Frames(1);
    EXPECT_EQ(keys.TypedLine(), "x");
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(ViewKeysTest, ALongWaitIsRefusedAndQuitTypedDuringAWaitEndsTheGame) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    // 601 is just over the limit and must start no wait at all; 600 is the largest value accepted
    // and does start one.
    keys.TypeKeys("wait 601\r");
    Frames(3);
    EXPECT_NE(out.str().find("600 seconds at most"), std::string::npos);
    keys.TypeKeys("wait 600\r");
    Frames(3);
    // Lines sent during a wait are kept back in order, so the button stays unpressed although the
    // line was complete.
    keys.TypeKeys("1\r");
    Frames(3);
    EXPECT_EQ(counted, 0) << "the wait holds the press";
    // This line is sent behind the held one, yet it takes effect within three frames and not after
    // the 600 seconds.
    keys.TypeKeys("quit\r");
    Frames(3);
    EXPECT_TRUE(engine().quitRequested());
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(KeysTest, AListPrintsOnlyTheRowsInViewWithItsRowsLine) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    // A reference to the front end's own last view, so it may be used only until the front end is
    // destroyed at the end of the test.
    const std::string& text = keys.LastView().text;
    EXPECT_NE(text.find("Cars: rows 1-8 of 40"), std::string::npos);
    // The newline makes the match cover the end of the label: "Car 4" alone would also be found in
    // "Car 40".
    EXPECT_NE(text.find("Car 8\n"), std::string::npos);
    EXPECT_EQ(text.find("Car 9\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Car 40\n"), std::string::npos);
    engine().DestroyImmediate(keys.gameObject());
}

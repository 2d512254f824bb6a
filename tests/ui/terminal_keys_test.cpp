/** @file terminal_keys_test.cpp Keys from a terminal: decoding, driving a race screen, typed lines, scrolling. */
#include "ui/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "car/drive/pedal_button.h"
#include "engine/input.h"
#include "engine/keyboard.h"
#include "engine/time.h"
#include "ui/terminal/terminal_front_end.h"
#include "ui_fixture.h"

namespace {

using Kind = TerminalKey::Kind;
using engine::Input;
using engine::KeyCode;
namespace ui = engine::ui;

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
    for (const auto& c : cases) EXPECT_EQ(TerminalKeys::Decode(c.bytes), c.keys) << "bytes of length " << c.bytes.size();
}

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
    static inline int counted = 0;
    static inline int backs = 0;

    class BackScreen : public ScreenController {
    protected:
        void Update() override { backs += Input::GetKeyUp(KeyCode::Escape); }
    };

    KeysTest() {
        counted = backs = 0;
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
            viewport->anchorMin = viewport->anchorMax = {0.5f, 0.5f};
            viewport->offsetMin = {-100, -200};
            viewport->offsetMax = {100, 200};
            auto* content = list.content->GetComponent<ui::RectTransform>();
            content->anchorMin = {0, 1};
            content->anchorMax = {1, 1};
            content->pivot = {0.5f, 1};
            content->offsetMin = {0, -40 * 50};
            content->offsetMax = {0, 0};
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
    ~KeysTest() override { engine::SetKeyboardPresent(false); }

    TerminalFrontEnd& Keys() {
        in.setstate(std::ios::eofbit);
        frontEnd = &TerminalFrontEnd::Install(in, out, TerminalStyle::Plain, -1);
        return *frontEnd;
    }
    PedalButton* Pedal(const char* name) {
        auto* screen = ui->GetCurrentScreen();
        for (engine::GameObject* child : screen->gameObject().children())
            if (child->name() == name) return child->GetComponent<PedalButton>();
        return nullptr;
    }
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
    ASSERT_TRUE(keys.Driving());
    EXPECT_TRUE(engine::KeyboardPresent());
    EXPECT_NE(out.str().find(TerminalFrontEnd::kDriveKeys), std::string::npos) << "the race view says which keys drive";

    keys.TypeKeys(kRight);
    Frames(1);
    EXPECT_TRUE(Pedal("Right")->isPressed);
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow)) << "its engine key too";

    // The terminal's auto-repeat, each repeat within the hold: still down.
    const int holdFrames = static_cast<int>(TerminalFrontEnd::kHoldSeconds * 30);
    for (int repeat = 0; repeat < 4; ++repeat) {
        Frames(holdFrames - 2);
        keys.TypeKeys(kRight);
    }
    Frames(1);
    EXPECT_TRUE(Pedal("Right")->isPressed);
    // No repeat for the hold's time: let go.
    Frames(holdFrames + 1);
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
    // Escape is the back key.
    keys.TypeKeys("\x1b");
    Frames(3);
    EXPECT_EQ(backs, 1);
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(KeysTest, ALineBegunWithAColonInARaceIsTypedAndSent) {
    ui->ShowScreen(ScreenType::Race, {}, false);
    TerminalFrontEnd& keys = Keys();
    Frames(2);
    keys.TypeKeys(":qx\x7fuit");
    Frames(1);
    EXPECT_FALSE(keys.Driving()) << "keys type while a line is begun";
    EXPECT_EQ(keys.TypedLine(), ":quit");
    EXPECT_FALSE(Pedal("Right")->isPressed);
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
    EXPECT_EQ(out.str().find(TerminalFrontEnd::kDriveKeys), std::string::npos);
    keys.TypeKeys("1");
    Frames(1);
    EXPECT_EQ(keys.TypedLine(), "1");
    EXPECT_EQ(counted, 0) << "nothing is sent before Enter";
    keys.TypeKeys("\r");
    Frames(3);
    EXPECT_EQ(counted, 1);
    keys.TypeKeys("count\r");
    Frames(3);
    EXPECT_EQ(counted, 2);
    keys.TypeKeys("\x1b[C\x1b[A");  // arrows drive nothing here
    Frames(2);
    EXPECT_EQ(Hints(), 0);
    keys.TypeKeys("\x1b");
    Frames(3);
    EXPECT_EQ(backs, 1);
    // Ctrl-D on an empty line ends the input.
    keys.TypeKeys("\x04");
    Frames(3);
    EXPECT_TRUE(engine().quitRequested());
    engine().DestroyImmediate(keys.gameObject());
}

TEST_F(KeysTest, ScrollMovesAListAPageAndBack) {
    ui->ShowScreen(ScreenType::Map, {}, false);
    const auto path = dataFolder() / "actions.txt";
    std::ofstream(path) << "scroll cars down\nwait 0.2\nscroll Cars up\nwait 0.2\nscroll Cars down 3\nwait 0.2\n"
                           "scroll Cars sideways\nscroll Trucks down\nscroll Cars down -1\nwait 0.2\n";
    std::ifstream file(path);
    TerminalFrontEnd& frontEnd = TerminalFrontEnd::Install(file, out);
    std::vector<std::string> rows;
    for (int frame = 0; frame < 600 && !engine().quitRequested(); ++frame) {
        Frames(1);
        const std::string& text = frontEnd.LastView().text;
        const auto at = text.find("Cars: rows ");
        const std::string line = at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
        if (rows.empty() || rows.back() != line) rows.push_back(line);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Cars: rows 1-8 of 40", "Cars: rows 9-16 of 40", "Cars: rows 1-8 of 40",
                                              "Cars: rows 4-11 of 40"}));
    EXPECT_EQ(Hints(), 3) << "one line each for a bad way, an unknown view and a bad count";
    EXPECT_NE(out.str().find("the scroll views here: Cars."), std::string::npos);
    engine().DestroyImmediate(frontEnd.gameObject());
}

}  // namespace

/** @file terminal_front_end_test.cpp A scripted session through the terminal front end. */
#include "ui/terminal/terminal_front_end.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/gui.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/drop_handler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/finger_tap_gesture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_point.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui_fixture.h"

namespace {

using namespace ui_testing;
namespace ui = engine::ui;

// Notes the result of a close before handing it to the base class. The using line keeps the base's
// other Close overloads visible, which the override would otherwise hide by name.
class TestDialog : public DialogController {
public:
    using DialogController::Close;
    // Static because the template builds the dialog and the tests hold no pointer to it. The
    // values therefore outlive a test, and the fixture's constructor clears them.
    static inline std::vector<bool> results;
    void Close(const std::any& result) override {
        // Noted while the dialog still counts as opened, so a Close that finds it not opened adds
        // no entry. The any must hold a bool, or any_cast throws.
        if (IsOpened()) results.push_back(std::any_cast<bool>(result));
        DialogController::Close(result);
    }
};

// Counts what reaches the screen: the template's Count button raises counted, and an Escape
// release raises backs.
class TestScreen : public ScreenController {
public:
    static inline int counted = 0;
    static inline int backs = 0;

protected:
    // GetKeyUp adds 1 in the frame where Escape is let go and 0 otherwise, so a held key is not
    // counted again frame after frame.
    void Update() override { backs += engine::Input::GetKeyUp(engine::KeyCode::Escape); }
};

// Draws two buttons inside a window and one outside any window, so that both kinds of immediate
// mode control can be found in the printed view. Button returns true when it is pressed, and the
// press is noted by its plain name.
class GuiPanel : public engine::GuiComponent {
public:
    // The fixture does not clear this list; the test that adds the panel does so itself.
    static inline std::vector<std::string> pressed;

protected:
    void OnGUI() override {
        engine::Gui::Window(3, {0, 0, 200, 100}, [](int) {
            engine::Gui::Label({0, 0, 200, 25}, "Stats");
            if (engine::Gui::Button({0, 30, 90, 25}, "Go")) pressed.push_back("Go");
            // The label carries markup while the view is expected to show plain "Stop".
            if (engine::Gui::Button({100, 30, 90, 25}, "<b>Stop</b>")) pressed.push_back("Stop");
        });
        if (engine::Gui::Button({0, 200, 90, 25}, "Exit")) pressed.push_back("Exit");
    }
};

// Adds a button that closes the dialog with a fixed result. The DialogCloseController must already
// be on the dialog, because the component found is used without a null check; the template adds it
// before the first call.
void CloseWith(engine::GameObject& dialog, const std::string& label, bool result) {
    // The listener keeps a handle instead of a reference, so a click that comes after the
    // controller is gone does nothing.
    auto closer = dialog.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    ui::AddButton(dialog, label, label).onClick.AddListener([closer, result] {
        if (closer) closer->Close(result);
    });
}

// Registers a garage screen and a dialog, shows the garage, and gives the tests a way to play a
// script and cut the output into views. The tests rely on the garage's controls, their order and
// their numbers, so a change to the template touches many expectations.
class TerminalTest : public UiTest {
protected:
    TerminalTest() {
        // The statics carry over from one test to the next within a process, so they are reset
        // before anything can add to them.
        TestDialog::results.clear();
        TestScreen::counted = TestScreen::backs = 0;
        // The order of the Add calls is the order in the view and sets the numbers: Sound is 1,
        // Open dialog is 2 and Count is 3. Labels, the slider, the image and the locked button
        // take no number.
        ui::RegisterTemplate("Ui/Screens/Garage", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<TestScreen>();
            ui::AddLabel(root, "Heading", "Your garage");
            ui::AddToggle(root, "Sound", "Sound", true);
            ui::AddSlider(root, "Volume", "Volume", 0, 1, 0.5f);
            ui::AddFilledImage(root, "Progress", 0.42f);
            ui::AddButton(root, "Open", "Open dialog").onClick.AddListener([] {
                UiController::Instance()->ShowDialog("TestDialog");
            });
            // Not interactable, so the view marks it "[-]" and a line naming it gets the hint
            // instead of a press.
            ui::AddButton(root, "Locked", "Locked").interactable = false;
            ui::AddButton(root, "Count", "Count").onClick.AddListener([] {
                ++TestScreen::counted;
            });
        });
        ui::RegisterTemplate("Ui/Dialogs/TestDialog", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<TestDialog>();
            root.AddComponent<DialogCloseController>();
            // The blocker takes the garage's controls out of reach while this dialog is up, so its
            // own buttons become 1 and 2. Dialogs in later tests that add no blocker are numbered
            // after the garage's three controls.
            ui::AddBlocker(root);
            ui::AddLabel(root, "Question", "Sure?");
            CloseWith(root, "Yes", true);
            CloseWith(root, "No", false);
        });
        // Comes last because the templates must be registered before a screen or dialog is built
        // from them.
        ui->ShowScreen(ScreenType::Garage, {}, false);
    }

    /// Plays the lines from a file, a frame at a time, until the front end has handled them all.
    void Play(const std::string& script) {
        const auto path = dataFolder() / "actions.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is opened for reading.
        std::ofstream(path) << script;
        std::ifstream in(path);
        TerminalFrontEnd& frontEnd = TerminalFrontEnd::Install(in, out);
        // The end of the input asks the engine to quit, so a script needs no closing line of its
        // own. If that never happens, the frame limit ends the loop and the two checks below fail.
        FramesUntil([&] { return engine().quitRequested(); });
        EXPECT_TRUE(frontEnd.InputFinished());
        EXPECT_TRUE(engine().quitRequested()) << "the end of the input ends the game";
        // The front end was given the local input stream, so it is destroyed while that stream
        // still exists. Objects of the screen stay alive, and tests may read them after Play
        // returns.
        engine().DestroyImmediate(frontEnd.gameObject());
    }

    /// The screens drawn, in order.
    std::vector<std::string> Views() const {
        // A line starting with "-----" begins a new view. What comes before the first such line is
        // dropped, and so are lines starting with "Unknown"; other replies stay in the view they
        // follow. For example "-----", "A", "Unknown x", "-----", "B" gives the two views "A" and
        // "B", each with its line break.
        std::vector<std::string> views;
        std::istringstream lines(out.str());
        std::string line, view;
        bool started = false;
        while (std::getline(lines, line)) {
            if (line.starts_with("-----")) {
                if (started) views.push_back(view);
                started = true;
                view.clear();
            } else if (started && !line.starts_with("Unknown")) {
                view += line + "\n";
            }
        }
        // No rule follows the last view, so it is added here. Output without any rule gives an
        // empty list, which is why callers check for that before using front or back.
        if (started) views.push_back(view);
        return views;
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    /// Lines come from the reader's thread: frames run, with short real pauses, until they did
    /// their work.
    void FramesUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so nothing runs if it already holds. After
        // 2000 frames the loop gives up without failing the test; a caller that depends on the
        // condition has to check it afterwards.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Collects what the front end prints over the whole test; Views and the hint counts read it
    // from the start.
    std::ostringstream out;
};

TEST_F(TerminalTest, ScriptedSessionPressesWhatItNamesAndShowsWhatChanged) {
    // The lines in turn: "count" presses by label in another case, "1" turns Sound off, "Open
    // Dialog" opens the dialog, "3" names nothing since the dialog offers only 1 and 2, "locked"
    // cannot be pressed, "yes" closes with true, "back" reaches the screen as Escape, and "bogus"
    // matches nothing.
    Play("count\n1\nOpen Dialog\n3\nlocked\nyes\nback\nbogus\n");

    EXPECT_EQ(TestScreen::counted, 1) << "pressed by its label";
    auto* screen = ui->GetCurrentScreen();
    // Index 1 is the toggle because the template adds the heading before it.
    auto* sound = screen->gameObject().children()[1]->GetComponent<ui::Toggle>();
    EXPECT_FALSE(sound->isOn()) << "pressed by its number";
    EXPECT_EQ(TestDialog::results, std::vector<bool>{true});
    EXPECT_EQ(TestScreen::backs, 1);

    const auto views = Views();
    // An ASSERT, since front and back below need a view to be there.
    ASSERT_GE(views.size(), 4u);
    const std::string& first = views.front();
    EXPECT_TRUE(Has(first, "[screen] Garage"));
    EXPECT_TRUE(Has(first, "Your garage"));
    EXPECT_TRUE(Has(first, "[1] [x] Sound"));
    EXPECT_TRUE(Has(first, "Volume: 0.5 (0 to 1)"));
    // The progress image has no text of its own; its fill of 0.42 is shown as a percentage.
    EXPECT_TRUE(Has(first, "42%"));
    EXPECT_TRUE(Has(first, "[2] Open dialog"));
    EXPECT_TRUE(Has(first, "[-] Locked")) << "shown, not numbered";
    EXPECT_TRUE(Has(first, "[3] Count"));
    EXPECT_TRUE(first.find("Your garage") < first.find("Sound")) << "in drawing order";

    // Without this flag the loop would pass when no view shows the dialog at all.
    bool sawDialog = false;
    for (const auto& view : views) {
        if (!Has(view, "[dialog] TestDialog")) continue;
        sawDialog = true;
        EXPECT_LT(view.find("[screen] Garage"), view.find("[dialog] TestDialog"))
            << "the dialog over its screen";
        EXPECT_TRUE(Has(view, "Sure?"));
        EXPECT_TRUE(Has(view, "[1] Yes"));
        EXPECT_TRUE(Has(view, "[2] No"));
        // Count was "[3]" in the first view and loses its number here, which is also why the "3"
        // in the script finds nothing.
        EXPECT_TRUE(Has(view, "[-] Count")) << "under the dialog's blocker";
    }
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(Has(views.back(), "[ ] Sound"));
    EXPECT_FALSE(Has(views.back(), "TestDialog"));

    int hints = 0;
    std::istringstream lines(out.str());
    // starts_with yields 0 or 1, so the sum is the number of hint lines. The raw output is read
    // because Views leaves these lines out.
    for (std::string line; std::getline(lines, line);) hints += line.starts_with("Unknown");
    EXPECT_EQ(hints, 3) << "\"3\" under the dialog, the locked button and a bogus word";
}

TEST_F(TerminalTest, TheImmediateModePassPrintsItsWindowsWithButtonsPressedByNumberOrLabel) {
    GuiPanel::pressed.clear();
    // The panel sits on an object of its own, outside the garage's canvas, and must exist before
    // the script starts.
    engine().CreateObject("Panel").AddComponent<GuiPanel>();
    // The pass draws its first buttons a frame after the reader may have the first line.
    Play("wait for Go\ngo\n5\nexit\n");

    // The list shows both ways of pressing: "go" and "exit" by label in another case, "5" by the
    // number that Stop gets after the garage's 1 to 3 and Go's 4.
    EXPECT_EQ(GuiPanel::pressed, (std::vector<std::string>{"Go", "Stop", "Exit"}));
    const auto views = Views();
    ASSERT_FALSE(views.empty());
    const std::string& view = views.back();
    EXPECT_TRUE(Has(view, "[window] Stats")) << "an untitled window is headed by its first label";
    EXPECT_TRUE(Has(view, "[4] Go")) << "numbered after the canvas' controls";
    EXPECT_TRUE(Has(view, "[5] Stop"));
    // Exit is drawn outside any window and is expected under the heading "Overlay". The line break
    // in the text proves that it comes directly below that heading.
    EXPECT_TRUE(Has(view, "[window] Overlay\n    [6] Exit"));
    EXPECT_LT(view.find("[screen] Garage"), view.find("[window] Stats")) << "drawn over the canvases";
}

TEST_F(TerminalTest, PressesWaitWhileAnOverlayCoversTheScreen) {
    SplashScreenController* splash = SplashScreenController::Instance();
    // The splash must cover the screen before the front end is installed, or the "count" line
    // could be played at once.
    splash->ShowGameLoad();
    const auto path = dataFolder() / "actions.txt";
    std::ofstream(path) << "count\n";
    std::ifstream in(path);
    TerminalFrontEnd& frontEnd = TerminalFrontEnd::Install(in, out);
    // Waits until the reader has handed over the line, so that the checks below show a line being
    // held back and not one that has yet to arrive.
    FramesUntil([&] { return frontEnd.PendingLines() == 1; });
    // Gives the front end twenty chances to press Count by mistake while the overlay is up.
    Frames(20);
    EXPECT_EQ(TestScreen::counted, 0);
    EXPECT_EQ(frontEnd.PendingLines(), 1u);
    EXPECT_TRUE(Has(frontEnd.LastView().text, "[overlay] SplashScreenGameLoad"));
    EXPECT_FALSE(Has(frontEnd.LastView().text, "Your garage"))
        << "an opaque overlay hides the screen";
    EXPECT_TRUE(Has(frontEnd.LastView().text, "%"));

    // With the cover gone, the held line has to be played within three frames, without being typed
    // again.
    splash->HideImmidiately();
    Frames(3);
    EXPECT_EQ(TestScreen::counted, 1);
    EXPECT_FALSE(Has(frontEnd.LastView().text, "SplashScreenGameLoad")) << "a finished overlay shows nothing";
    EXPECT_TRUE(Has(frontEnd.LastView().text, "[screen] Garage"));
    // Reaching the quit request shows that the session goes on to its normal end after the wait.
    // It also comes before the front end and then the stream are destroyed.
    FramesUntil([&] { return engine().quitRequested(); });
    EXPECT_TRUE(engine().quitRequested());
    engine().DestroyImmediate(frontEnd.gameObject());
}

TEST_F(TerminalTest, AnOverlayOnItsWayOutShowsNoEmptySection) {
    SplashScreenController* splash = SplashScreenController::Instance();
    splash->ShowGameLoad();
    // A wait keeps the session alive: an input that ends at once would quit the game, however
    // soon its end reaches the frames.
    std::istringstream in("wait 5\n");
    TerminalFrontEnd& frontEnd = TerminalFrontEnd::Install(in, out);
    // One frame is enough for a first view; the ASSERT on the overlay proves that there was
    // something to disappear.
    Frames(1);
    ASSERT_TRUE(Has(frontEnd.LastView().text, "[overlay] SplashScreenGameLoad"));

    // Hide runs as a routine over several frames, unlike the immediate hiding in the test above.
    runner->StartRoutine(splash->Hide());
    Frames(2);
    // The overlay must still be active here. Otherwise its missing section would only show that a
    // finished overlay is not drawn, which the test above already covers.
    ASSERT_TRUE(splash->IsActive()) << "still fading out";
    EXPECT_TRUE(Has(frontEnd.LastView().text, "[screen] Garage"));
    EXPECT_FALSE(Has(frontEnd.LastView().text, "SplashScreenGameLoad")) << "nothing of it is seen";
    FramesUntil([&] { return frontEnd.InputFinished(); });  // the reader is done with the stream
    engine().DestroyImmediate(frontEnd.gameObject());
}

TEST_F(TerminalTest, MarkupIsRenderedAndNamesMatchWithoutIt) {
    ui::RegisterTemplate("Ui/Dialogs/MarkupDialog", [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<TestDialog>();
        // The controller is added before the button so that the listener can capture its handle.
        auto closer = root.AddComponent<DialogCloseController>().GetHandle<DialogCloseController>();
        ui::AddLabel(root, "Price", "Costs <color=#228822><b>500</b></color> silver");
        // The uppercase tag changes the text itself, so the view shows "ACCEPT", while the
        // script's lower case "accept" still matches.
        ui::AddButton(root, "Take", "<uppercase><b>accept</b></uppercase>").onClick.AddListener([closer] {
            if (closer) closer->Close(true);
        });
    });
    // Opened before Play, so the first view printed already contains the dialog.
    ui->ShowDialog("MarkupDialog");

    Play("accept\n");
    EXPECT_EQ(TestDialog::results, std::vector<bool>{true}) << "pressed by its label as the player reads it";
    const auto views = Views();
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(Has(views.front(), "Costs 500 silver"));
    EXPECT_TRUE(Has(views.front(), "] ACCEPT"));
    // These two search the whole output and not just one view, so replies are covered as well.
    EXPECT_FALSE(Has(out.str(), "<b>")) << "output that is no terminal gets no markup";
    EXPECT_FALSE(Has(out.str(), "\x1b[")) << "nor escape sequences";
}

TEST_F(TerminalTest, AtATerminalFiguresStandBesideTheirOwnButtonAndAPictureKeepsItsLines) {
    ui::RegisterTemplate("Ui/Dialogs/PacksDialog", [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<TestDialog>();
        root.AddComponent<DialogCloseController>();
        ui::AddLabel(root, "Road", "lane 1 |....|\nlane 2 |.C..|\nlane 3 |....|");
        // This picture ends in a line break of its own; the expected text below has no blank line
        // after it.
        ui::AddLabel(root, "Map", "map |-P-|\n");
        ui::AddLabel(root, "Speed", "120 km/h");
        // Each pack's figures come before its button; the second's must not stand by the first's.
        auto& packs = ui::AddPanel(root, "Packs");
        // Each tile has its figures first and its button last. Comparing with a std::string
        // compares the characters, where comparing the two char pointers would not.
        for (const char* pack : {"1", "2"}) {
            auto& tile = ui::AddPanel(packs, std::string("Pack") + pack);
            ui::AddLabel(tile, "Silver", pack == std::string("1") ? "1000" : "5500");
            ui::AddLabel(tile, "Gold", pack == std::string("1") ? "10" : "50");
            ui::AddButton(tile, "Buy", std::string("Pack ") + pack);
        }
    });
    ui->ShowDialog("PacksDialog");
    // The session is set up by hand because Play offers no place to set a terminal size. The wait
    // line keeps it alive while the view is examined.
    std::istringstream in("wait 5\n");
    TerminalFrontEnd& frontEnd = TerminalFrontEnd::Install(in, out);
    // Supplies a fixed size through a callback, so the layout does not depend on where the test
    // runs.
    frontEnd.SetTerminalSize([] { return TerminalSize{120, 40}; });
    FramesUntil([&] { return Has(out.str(), "[dialog] PacksDialog"); });
    const auto views = Views();
    ASSERT_FALSE(views.empty());
    EXPECT_TRUE(Has(views.back(), "      lane 1 |....|\n      lane 2 |.C..|\n      lane 3 |....|\n      map |-P-|\n"))
        << views.back();
    // The numbers start at 4 because this dialog has no blocker and the garage's three controls
    // keep theirs. Each row must begin with its own pack's figures: 1000 and 10 for the first,
    // 5500 and 50 for the second.
    EXPECT_TRUE(Has(views.back(), "      1000   10   [4] Pack 1\n      5500   50   [5] Pack 2\n")) << views.back();
    FramesUntil([&] { return frontEnd.InputFinished(); });
    engine().DestroyImmediate(frontEnd.gameObject());
}

/// Notes each change of the input the lines drive, as a driving screen would read it.
class InputWatcher : public engine::Component, public ui::PointerDownHandler, public ui::PointerUpHandler {
public:
    // Shared by all instances and kept between tests, so a test that adds a watcher clears it
    // first.
    static inline std::vector<std::string> seen;
    void OnPointerDown(const ui::PointerEventData&) override { pressed = true; }
    void OnPointerUp(const ui::PointerEventData&) override { pressed = false; }

protected:
    void Update() override {
        // The state is written as one line in a fixed order: left key, fingers, tilt, pedal. Parts
        // that are at rest are left out, except for the key, so an idle frame reads "left up".
        std::string now = std::string("left ") + (engine::Input::GetKey(engine::KeyCode::LeftArrow) ? "held" : "up");
        for (int i = 0; i < engine::Input::TouchCount(); ++i) {
            const engine::Touch t = engine::Input::GetTouch(i);
            // The conversion to int cuts off fractions, so expected positions must be whole
            // numbers.
            now += ", finger " + std::to_string(t.fingerId) + " at " + std::to_string(int(t.x)) + " " +
                   std::to_string(int(t.y));
        }
        // to_string writes -0.3 as "-0.300000", and the first four characters leave "-0.3". A
        // positive value would keep two decimals, as in "0.30".
        if (engine::Input::Acceleration().x != 0) now += ", tilt " + std::to_string(engine::Input::Acceleration().x).substr(0, 4);
        if (pressed) now += ", pedal down";
        // A state equal to the last one is skipped, so the list holds changes and does not depend
        // on how many frames a state lasted. The same state may appear again later.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }

private:
    bool pressed = false;
};

TEST_F(TerminalTest, InputLinesHoldKeysTouchTiltAndHoldAPedal) {
    InputWatcher::seen.clear();
    engine::GameObject* pedal = testing_support::FindNamed(ui->GetCurrentScreen()->gameObject(), "Count");
    ASSERT_TRUE(pedal);
    // The watcher sits on the Count button because pointer events go to the object under the
    // pointer, while keys, touches and tilt can be read from anywhere.
    pedal->AddComponent<InputWatcher>();
    // The first nine lines are valid and each changes the state once. The six in the last row are
    // bad: an unknown key, an unknown direction, a coordinate that is no number, a finger that is
    // not down, a tilt out of range, and a release of something not held.
    Play("key Left down\nkey left up\ntouch 0 120 400\ntouch 0 140 380\nuntouch 0\ntilt -0.3\ntilt 0\n"
         "hold Count\nrelease count\n"
         "key Lefty down\nkey Left sideways\ntouch 0 x 1\nuntouch 4\ntilt 2\nrelease Count\n");

    // Ten entries: the idle state and one for each of the nine valid lines. Two lines taking
    // effect in the same frame would lose an entry, so this also checks that they are spread over
    // frames.
    const std::vector<std::string> expected{"left up",
                                            "left held",
                                            "left up",
                                            "left up, finger 0 at 120 400",
                                            "left up, finger 0 at 140 380",
                                            "left up",
                                            "left up, tilt -0.3",
                                            "left up",
                                            "left up, pedal down",
                                            "left up"};
    EXPECT_EQ(InputWatcher::seen, expected);
    EXPECT_EQ(TestScreen::counted, 0) << "holding a button is not a tap";

    int hints = 0;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        hints += line.starts_with("Unknown") || line.starts_with("Nothing called");
    // Two beginnings are counted because the replies to bad lines do not all start with "Unknown".
    EXPECT_EQ(hints, 6) << "each bad input line gets the hint";
    EXPECT_TRUE(Has(out.str(), "no key is called \"Lefty\""));
    EXPECT_TRUE(Has(out.str(), "Input lines: key NAME down|up"));
}

/// Rewrites its label every frame, as a race HUD does; shows "Later" after a second.
class Ticker : public engine::Component {
public:
    // Both handles are optional: a test sets the one it needs, and Update skips the other.
    engine::Handle<ui::Text> label;
    engine::Handle<engine::GameObject> later;
    int frames = 0;

protected:
    void Update() override {
        ++frames;
        if (auto* text = label.Get()) text->text = "frame " + std::to_string(frames);
        // Testing for equality makes this happen once, so the object is not switched on again if
        // something hides it later.
        if (frames == 30 && later) later->SetActive(true);
    }
};

TEST_F(TerminalTest, AViewChangingEveryFramePrintsAtMostFourTimesASecondAndTheLastIsKept) {
    auto& screen = ui->GetCurrentScreen()->gameObject();
    auto& ticker = screen.AddComponent<Ticker>();
    ticker.label = ui::AddLabel(screen, "Clock", "frame 0").GetHandle<ui::Text>();
    Play("wait 3\n");
    const auto views = Views();
    // The first view, the one after the wait line, and four a second for three seconds.
    EXPECT_LE(views.size(), 15u);
    // The two bounds work together: the upper one catches printing at every frame, this one
    // catches a view that is held back too long. The expected count is 2 + 4 * 3 = 14.
    EXPECT_GE(views.size(), 10u) << "a changing view is still printed";
    // The counter is read after the session has ended, so the last view must show the very last
    // frame the ticker ran, even if the print limit was holding it back at that moment.
    EXPECT_TRUE(Has(views.back(), "frame " + std::to_string(ticker.frames))) << "the last view is never lost";
}

TEST_F(TerminalTest, WaitForHoldsTheNextLinesUntilTheControlIsDrawn) {
    auto& screen = ui->GetCurrentScreen()->gameObject();
    auto& ticker = screen.AddComponent<Ticker>();
    ui::Button& later = ui::AddButton(screen, "Later", "Later");
    later.onClick.AddListener([] { ++TestScreen::counted; });
    // Hidden at first, so the wait line has something to wait for; the ticker shows it at its 30th
    // frame.
    later.gameObject().SetActive(false);
    ticker.later = later.gameObject().GetHandle();
    // If the wait did not hold the second line, "Later" would be unknown when played and the count
    // would stay 0. "wait soon" is malformed and draws the explanation of wait lines.
    Play("wait for later\nLater\nwait soon\n");
    EXPECT_EQ(TestScreen::counted, 1) << "pressed once it was there";
    EXPECT_TRUE(Has(out.str(), "a wait line is"));
}

TEST_F(TerminalTest, TapsAndPressesTouchTheScreenForOneFrameAndReleaseLetsGoOfAll) {
    InputWatcher::seen.clear();
    engine::GameObject* pedal = testing_support::FindNamed(ui->GetCurrentScreen()->gameObject(), "Count");
    ASSERT_TRUE(pedal);
    pedal->AddComponent<InputWatcher>();
    // The states in turn: idle, the tap, idle again during the wait, Count held by its number 3,
    // idle after the release, and the touch made by pressing "count".
    Play("tap\nwait 0.2\nhold 3\nrelease\ncount\n");
    // The checks below index up to 5, so the test must stop here if the list is shorter.
    ASSERT_GE(InputWatcher::seen.size(), 6u);
    EXPECT_EQ(InputWatcher::seen[1], "left up, finger 9 at 960 540") << "a tap touches the middle";
    EXPECT_EQ(InputWatcher::seen[2], "left up");
    EXPECT_EQ(InputWatcher::seen[3], "left up, pedal down") << "held by its number";
    EXPECT_EQ(InputWatcher::seen[4], "left up") << "release alone lets go";
    // Only the beginning is compared, because the position depends on where the layout puts the
    // button.
    EXPECT_TRUE(InputWatcher::seen[5].starts_with("left up, finger 9 at ")) << "a press is a touch too";
    EXPECT_EQ(TestScreen::counted, 1);
}

TEST_F(TerminalTest, APressIsATapThatBeganOverItsControlEvenWhenItsClickClosesTheDialog) {
    // The hub opens the garage on a tap over nothing: closing a dialog over it must not be one.
    // (The UI controller's object watches the fingers.)
    std::vector<ui::FingerTap> taps;
    // The listener refers to the local list, so it is removed again before the test ends.
    const auto token = ui::FingerTapGesture::AddTapListener([&taps](const ui::FingerTap& tap) { taps.push_back(tap); });
    // The second press destroys the ground it stands on: its click closes the dialog that holds
    // the button. The short wait leaves frames for that tap to be reported before the input ends.
    Play("Open Dialog\nyes\nwait 0.1\n");
    ui::FingerTapGesture::RemoveTapListener(token);
    EXPECT_EQ(TestDialog::results, std::vector<bool>{true});
    // One tap for each of the two presses; more or fewer would mean that the closing dialog split
    // or swallowed one.
    ASSERT_EQ(taps.size(), 2u);
    for (const ui::FingerTap& tap : taps) EXPECT_TRUE(tap.startedOverGui);
}

}  // namespace

namespace {

TEST_F(TerminalTest, ATypeLineSubmitsItsTextToTheNamedFieldOnly) {
    auto& screen = ui->GetCurrentScreen()->gameObject();
    std::vector<std::string> submitted;
    ui::AddInputField(screen, "CodeField", "Code").onEndEdit.AddListener([&submitted](const std::string& text) {
        submitted.push_back(text);
    });
    // Its listener would add an entry starting with "locked", so a submission that got through
    // would show up in the list.
    ui::InputField& locked = ui::AddInputField(screen, "Locked", "Locked");
    locked.interactable = false;
    locked.onEndEdit.AddListener([&submitted](const std::string& text) { submitted.push_back("locked " + text); });
    // The name ends at the first match and the rest is the text, blanks included: "code" with
    // "2024 and more". The second line finds the same field by its object name, and the last two
    // reach no field.
    Play("type code 2024 and more\ntype CodeField 7\ntype Locked 1\ntype Nothing 1\n");

    EXPECT_EQ(submitted, (std::vector<std::string>{"2024 and more", "7"})) << "by label or object name, never a locked field";
    int hints = 0;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("Unknown \"type ")) {
            ++hints;
            EXPECT_TRUE(Has(line, "the text fields here: Code")) << line;
        }
    EXPECT_EQ(hints, 2) << "the locked field and the missing one";
}

/// Notes each pointer step its object hears, with the game time of the press and the move.
class PointerSteps : public engine::Component,
                     public ui::PointerDownHandler,
                     public ui::PointerUpHandler,
                     public ui::PointerEnterHandler,
                     public ui::PointerExitHandler,
                     public ui::BeginDragHandler,
                     public ui::DragHandler,
                     public ui::EndDragHandler,
                     public ui::DropHandler {
public:
    // One list for all instances, so the order of steps between two objects can be compared as
    // well as the steps of one.
    static inline std::vector<std::string> heard;
    // A value of -1 means not yet heard. Only the first press and the first move are kept, so
    // later presses in the same script do not disturb the measured hold.
    static inline float downAt = -1, movedAt = -1;
    void OnPointerDown(const ui::PointerEventData&) override {
        if (downAt < 0) downAt = engine::Time::TimeSinceStart();
        Hear("down");
    }
    void OnPointerUp(const ui::PointerEventData&) override { Hear("up"); }
    void OnPointerEnter(const ui::PointerEventData&) override { Hear("enter"); }
    void OnPointerExit(const ui::PointerEventData&) override { Hear("exit"); }
    void OnBeginDrag(const ui::PointerEventData&) override { Hear("begin"); }
    void OnDrag(const ui::PointerEventData&) override {
        if (movedAt < 0) movedAt = engine::Time::TimeSinceStart();
        Hear("drag");
    }
    void OnEndDrag(const ui::PointerEventData&) override { Hear("end"); }
    void OnDrop(const ui::PointerEventData&) override { Hear("drop"); }

private:
    // The object's name comes first, giving entries such as "Open down" or "Count drop".
    void Hear(const std::string& what) { heard.push_back(gameObject().name() + " " + what); }
};

TEST_F(TerminalTest, TouchOnPutsAFingerOnAControlAndDragHoldsMovesDropsAndLetsGo) {
    // The fixture knows nothing of these statics, so the test resets them itself before adding the
    // components.
    PointerSteps::heard.clear();
    PointerSteps::downAt = PointerSteps::movedAt = -1;
    InputWatcher::seen.clear();
    auto& screen = ui->GetCurrentScreen()->gameObject();
    engine::GameObject* count = testing_support::FindNamed(screen, "Count");
    engine::GameObject* open = testing_support::FindNamed(screen, "Open");
    ASSERT_TRUE(count && open);
    count->AddComponent<InputWatcher>();
    for (engine::GameObject* o : {count, open}) o->AddComponent<PointerSteps>();
    const ui::Vector2 centre = ui::ScreenCentre(*count);
    // Rounded to whole numbers, since the same text is looked for both in the printed reply and in
    // the watcher's states.
    const std::string at = std::to_string(std::lround(centre.x)) + " " + std::to_string(std::lround(centre.y));

    // The finger is put down, seen for a moment and lifted; two bad touch lines follow, then the
    // drag and a plain press. The press comes last to show that the drag finishes before the next
    // line is played.
    Play("touch 3 on count\nwait 0.1\nuntouch 3\ntouch 3 on Nowhere\ntouch 12 on Count\n"
         "drag Open to Count\nCount\n");
    EXPECT_TRUE(Has(out.str(), "finger 3 at " + at + "\n")) << "the line tells where the finger went";
    EXPECT_NE(std::find(InputWatcher::seen.begin(), InputWatcher::seen.end(), "left up, finger 3 at " + at),
              InputWatcher::seen.end());
    EXPECT_TRUE(Has(out.str(), "no control called \"Nowhere\" is shown; the controls shown: ")) << out.str();
    EXPECT_TRUE(Has(out.str(), "Open dialog, ")) << "the names, as shown";
    EXPECT_TRUE(Has(out.str(), "a touch line is: touch ID on NAME")) << "finger 12 does not exist";

    // The pointer leaves Open and enters Count before the drop. Count hears the drop first, and
    // then Open, which was pressed, hears the release and the end of the drag.
    const std::vector<std::string> drag{"Open down", "Open begin", "Open drag", "Open exit", "Count enter",
                                        "Count drop", "Open up",    "Open end"};
    ASSERT_GE(PointerSteps::heard.size(), drag.size());
    // Only the first eight are compared, because the closing "Count" line adds steps of its own.
    // Starting with "Open down" also means that the earlier touch line raised no pointer step on
    // Count.
    EXPECT_EQ(std::vector<std::string>(PointerSteps::heard.begin(), PointerSteps::heard.begin() + 8), drag);
    // The hold is measured in game time from the first press to the first move; the small
    // allowance absorbs float rounding.
    EXPECT_GE(PointerSteps::movedAt - PointerSteps::downAt, TerminalFrontEnd::kDragHoldSeconds - 1e-4);
    EXPECT_EQ(TestScreen::counted, 1) << "the line after the drag waits for it and then presses Count";
    EXPECT_EQ(TestDialog::results.size(), 0u) << "a drag is no click";
}

TEST_F(TerminalTest, SetLinesMoveSlidersAsADragWouldAndRefuseValuesOutOfRange) {
    auto& screen = ui->GetCurrentScreen()->gameObject();
    std::vector<float> volumes;
    // Takes the first slider found, which is the template's Volume, as the locked one is added
    // further down.
    screen.GetComponentInChildren<ui::Slider>()->onValueChanged.AddListener([&](float v) { volumes.push_back(v); });
    ui::BoxSlider& box = ui::AddBoxSlider(screen, "Square", "Saturation and value", 0.4f, 0.7f);
    std::vector<ui::Vector2> moves;
    box.onValueChanged.AddListener([&](float x, float y) { moves.push_back({x, y}); });
    ui::Slider& locked = ui::AddSlider(screen, "Locked", "Locked", 0, 1, 0);
    locked.interactable = false;

    // Two lines take effect: Volume to 0.25 and the box slider to 0.1 and 0.9. Volume 1.5 and
    // Square 0.5 1.2 have the right form but lie out of range, so they are refused with the range.
    // The other five are answered as unknown.
    Play("set volume 0.25\nset Volume 1.5\nset Volume nan\nset Volume 1 2\nset saturation and value 0.1 0.9\n"
         "set Square 0.5 1.2\nset Square 0.5\nset Locked 1\nset Nothing 1\n");

    EXPECT_EQ(volumes, std::vector<float>{0.25f}) << "by label, only a finite value within the range";
    EXPECT_EQ(moves, (std::vector<ui::Vector2>{{0.1f, 0.9f}})) << "a label with blanks names the box slider";
    EXPECT_EQ(locked.value(), 0);
    EXPECT_TRUE(Has(out.str(), "Saturation and value: x 0.40, y 0.70")) << "a box slider is drawn with both axes";
    EXPECT_TRUE(Has(out.str(), "Refused \"set Volume 1.5\": Volume takes 0 to 1.")) << out.str();
    EXPECT_TRUE(Has(out.str(), "Refused \"set Square 0.5 1.2\"")) << out.str();
    int unknown = 0;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) unknown += line.starts_with("Unknown \"set ");
    // Refusals start with another word and are not part of this sum.
    EXPECT_EQ(unknown, 5) << "nan, two values for one, one value for two, the locked and the missing slider";
}

TEST_F(TerminalTest, ADropdownShowsItsChoiceAndIsSetByOptionTextOrNumber) {
    auto& screen = ui->GetCurrentScreen()->gameObject();
    ui::Dropdown& place = ui::AddDropdown(screen, "PlaceList", "Place");
    for (const char* text : {"city", "docks", "old town"}) {
        // The list holds a shared pointer, so each option needs an object of its own; reusing one
        // would give three entries with the same text.
        auto option = std::make_shared<ui::OptionData>();
        option->text = text;
        place.AddOption(option);
    }
    std::vector<int> chosen;
    place.onValueChanged.AddListener([&](int index) { chosen.push_back(index); });

    // Typed numbers count from 1 while the listener gets an index from 0: "OLD TOWN" is index 2,
    // and "2" is docks, index 1. With three options, 4 is past the end.
    Play("set place OLD TOWN\nset Place 2\nset PlaceList 4\nset Place harbour\n");

    EXPECT_EQ(chosen, (std::vector<int>{2, 1})) << "by text in any case with blanks, then by number from 1";
    EXPECT_TRUE(Has(out.str(), "Place: city (1 of 3)")) << out.str();
    EXPECT_TRUE(Has(out.str(), "Place: docks (2 of 3)")) << out.str();
    int unknown = 0;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Skips everything but the replies to refused set lines; each of those has to list the
        // options that could have been chosen.
        if (!line.starts_with("Unknown \"set ")) continue;
        ++unknown;
        EXPECT_TRUE(Has(line, "city, docks, old town")) << line;
    }
    EXPECT_EQ(unknown, 2) << "a number past the options and a text that is none of them";
}

TEST_F(TerminalTest, ATypeLineTakesTheLongestFieldNameAndRaisesTheChangeBeforeTheEnd) {
    auto& screen = ui->GetCurrentScreen()->gameObject();
    std::vector<std::string> seen;
    ui::AddInputField(screen, "Short", "Gift").onEndEdit.AddListener([&seen](const std::string& text) { seen.push_back("gift " + text); });
    // "Gift" is also the beginning of this label. Taking the shorter name would submit "code
    // 2024x" to the other field.
    ui::InputField& code = ui::AddInputField(screen, "Long", "Gift code");
    // A filter on the change, as a plate field has: what it leaves is what the edit ends with.
    code.onValueChanged.AddListener([&seen, &code](const std::string& text) {
        // Noted before the correction, so the list shows the raw text first. SetText raises the
        // change again from within this listener, and the comparison on the next line ends that
        // after one round.
        seen.push_back("changed " + text);
        if (text != "2024") code.SetText("2024");
    });
    code.onEndEdit.AddListener([&seen](const std::string& text) { seen.push_back("ended " + text); });
    Play("type Gift code 2024x\ntype Gift 7\n");

    // The first line gives the raw change, the corrected change and then the end with the
    // corrected text; the second goes to the short field.
    EXPECT_EQ(seen, (std::vector<std::string>{"changed 2024x", "changed 2024", "ended 2024", "gift 7"}));
}

TEST_F(TerminalTest, AButtonIsPressedByTheNameBeforeItsFiguresAndAnUnknownNameGetsTheNearest) {
    auto& screen = ui->GetCurrentScreen()->gameObject();
    std::vector<std::string> pressed;
    const auto button = [&](const std::string& name, const std::string& label) {
        // The label is captured by value because the parameter is gone by the time of a click; the
        // list outlives the session and is captured by reference.
        ui::AddButton(screen, name, label).onClick.AddListener([&pressed, label] { pressed.push_back(label); });
    };
    button("hatch_gt", "Hatch GT  43");
    button("Slot4", "Tyres: empty 0");
    button("Buy", "Start 10 Gold");
    button("Left", "Nitro 5");
    button("Right", "Nitro 7");
    button("Row", "Next race");
    // The first three match the part before a label's figures or colon. "Nitro" fits two buttons,
    // "Next" is followed by a word and not by figures, and "Tyre" is only part of a name, so these
    // three press nothing.
    Play("Hatch GT\ntyres\nStart\nNitro\nNext\nTyre\n");

    EXPECT_EQ(pressed, (std::vector<std::string>{"Hatch GT  43", "Tyres: empty 0", "Start 10 Gold"}))
        << "two controls of one name before their figures are no choice, and a name before words is another name";
    const std::string text = out.str();
    // The check stops at "1 to " so that it does not depend on how many controls the screen has.
    EXPECT_TRUE(Has(text, "Unknown \"Nitro\" (nearest: Nitro 5, Nitro 7; 1 to ")) << text;
    EXPECT_TRUE(Has(text, "Unknown \"Next\" (nearest: Next race; 1 to ")) << text;
    EXPECT_TRUE(Has(text, "Unknown \"Tyre\" (nearest: Tyres: empty 0; 1 to ")) << text;
}

TEST_F(TerminalTest, ADragUpAListPassesOverItsTargetAndBackAsAFingerTakingTheFirstPlaceDoes) {
    PointerSteps::heard.clear();
    PointerSteps::downAt = PointerSteps::movedAt = -1;
    auto& screen = ui->GetCurrentScreen()->gameObject();
    engine::GameObject* count = testing_support::FindNamed(screen, "Count");
    engine::GameObject* open = testing_support::FindNamed(screen, "Open");
    ASSERT_TRUE(count && open);
    for (engine::GameObject* o : {count, open}) o->AddComponent<PointerSteps>();

    // Count stands below Open in the garage, so this drag goes up, against the direction of the
    // earlier one.
    Play("drag Count to Open\n");
    // Compared with the drag downwards there are two more steps: the pointer leaves Open and
    // enters it again before the drop. The drop still comes before the release.
    const std::vector<std::string> drag{"Count down", "Count begin", "Count drag", "Count exit", "Open enter",
                                        "Open exit",  "Open enter",  "Open drop",  "Count up",   "Count end"};
    // The whole list is compared, since no line follows the drag and nothing else may be heard.
    EXPECT_EQ(PointerSteps::heard, drag);
}

}  // namespace

/** @file terminal_front_end.cpp Drawing on change, reading lines, pressing controls. */
#include "ui/terminal/terminal_front_end.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/keyboard.h"
#include "engine/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/drop_handler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_point.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view_model.h"
#include "ui/terminal/input_line.h"
#include "ui/terminal/terminal_back_key.h"

namespace {

// Strips blanks, tabs and line ends from both ends. The '\r' matters for input with Windows line
// ends, where getline leaves it on the line.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks ends here: substr with npos as its start would throw.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Changes letters byte for byte, so the length stays the same. Type, Set and StartDrag rely on
// that: they find an offset in the lowered text and cut the original text there.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

constexpr const char* kRule = "------------------------------------------------------------";
// Cursor home and clear below: the next view draws over the last one.
constexpr const char* kRedrawInPlace = "\x1b[H\x1b[J";

/// A section's title, whatever its indent; empty for any other line.
std::string SectionTitle(const std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    const std::string_view rest = std::string_view(line).substr(start);
    // "  [dialog] Settings" gives "Settings". A marker with nothing after it gives an empty title
    // and so does not count as a section.
    for (std::string_view kind : {"[screen] ", "[dialog] ", "[overlay] "})
        if (rest.starts_with(kind)) return std::string(rest.substr(kind.size()));
    return {};
}

/// What of a view must be seen at once: its sections and the controls that can be pressed.
std::string Structure(const UiTreeView& view) {
    // Draw compares this text with that of the last print. A countdown in an ordinary line leaves
    // it unchanged, while a new section or a control that appears, goes, moves or changes its
    // label alters it.
    std::string structure;
    std::size_t start = 0;
    while (start < view.text.size()) {
        std::size_t end = view.text.find('\n', start);
        if (end == std::string::npos) end = view.text.size();
        const std::string line = view.text.substr(start, end - start);
        if (!SectionTitle(line).empty()) structure += line + '\n';
        start = end + 1;
    }
    // The order of the controls counts too, because a player may name a control by its number. A
    // print at once on such a change keeps the numbers on the screen in step with FindControl.
    for (const auto& control : view.pressables) structure += "#" + control.label + '\n';
    return structure;
}

// The clock for wait lines, redraw pacing, held keys and the wait for a Pause. The moments it is
// compared with must come from it as well; the wait for a blocked screen and the drag use other
// clocks.
double Unscaled() { return engine::Time::UnscaledTime(); }

/// The view's marks for its rendered lines: a label's line break markup renders as more lines,
/// which stand as drawn.
std::vector<LineMark> RenderedMarks(const UiTreeView& view) {
    // Fit gets rendered text, so there must be one mark for each rendered line, not for each line
    // of the view. A line whose markup renders as three lines gives three marks with the same row.
    std::vector<LineMark> marks;
    std::size_t start = 0;
    for (std::size_t k = 0; start < view.text.size(); ++k) {
        std::size_t end = view.text.find('\n', start);
        if (end == std::string::npos) end = view.text.size();
        // The view may hold fewer marks than lines; the lines past the last mark get a default
        // one.
        const LineMark mark = k < view.marks.size() ? view.marks[k] : LineMark{};
        const std::string rendered = RichTextRenderer::Render(view.text.substr(start, end - start), TerminalStyle::Plain);
        const auto more = std::count(rendered.begin(), rendered.end(), '\n');
        marks.push_back(more > 0 ? LineMark{mark.row, true} : mark);
        marks.insert(marks.end(), static_cast<std::size_t>(more), LineMark{mark.row, true});
        start = end + 1;
    }
    return marks;
}

/// A control that acts while it is held (a pedal) rather than when it is clicked.
bool IsPedal(engine::GameObject& object) {
    // A Selectable with no click handler that is neither a slider nor an input field. An object
    // without a Selectable is no pedal, and Handle then clicks it like a button.
    auto* selectable = object.GetComponent<engine::ui::Selectable>();
    return selectable && !dynamic_cast<engine::ui::PointerClickHandler*>(selectable) &&
           !dynamic_cast<engine::ui::Slider*>(selectable) && !dynamic_cast<engine::ui::InputField*>(selectable);
}

}  // namespace

// Without keysFrom the input is read as lines from `in`. With a descriptor of 0 or more it is read
// as raw keys, and with a negative one no reader starts and the bytes come through TypeKeys. The
// stream must outlive the reader thread, which may still be blocked on it after this object is
// gone.
TerminalFrontEnd& TerminalFrontEnd::Install(std::istream& in, std::ostream& out, TerminalStyle style,
                                             std::optional<int> keysFrom) {
    auto& engine = engine::Engine::Current();
    auto& object = engine.CreateObject("TerminalFrontEnd");
    engine.DontDestroyOnLoad(object);
    return object.AddComponent<TerminalFrontEnd>(in, out, style, keysFrom);
}

void TerminalFrontEnd::Awake() {
    out_ << kHint << '\n' << InputLine::kHint << '\n' << std::flush;
    if (!keysFrom_) {
        StartReading();
        return;
    }
    // The game names keys, not buttons, to a player who has them.
    engine::SetKeyboardPresent(true);
    // A negative descriptor still means key mode, with the keyboard announced to the game, but no
    // thread is started.
    if (*keysFrom_ >= 0) StartReadingKeys(*keysFrom_);
}

void TerminalFrontEnd::StartReadingKeys(int fd) {
    // The thread holds the inbox weakly and does not touch `this`. When the front end is destroyed
    // during a blocked read, the next delivery finds no inbox and is dropped.
    std::weak_ptr<Inbox> inbox = inbox_;
    reader_ = std::thread([fd, inbox, done = readerDone_] {
        auto deliver = [&inbox](std::optional<std::string> bytes) {
            if (auto box = inbox.lock()) {
                {
                    std::lock_guard guard(box->lock);
                    box->lines.push_back(std::move(bytes));
                }
                // Notified after the lock is released, so the woken game thread does not run
                // straight into a mutex that is still held.
                box->arrived.notify_one();
            }
        };
        char buffer[256];
        for (;;) {
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            // A signal can interrupt the read without the input being over, so it is tried again.
            // A count of 0 or another error ends the input.
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            deliver(std::string(buffer, static_cast<std::size_t>(count)));
        }
        // Set before the end is announced: a game that quits on that announcement then finds the
        // flag up in OnDestroy and can join the thread, which has next to nothing left to do.
        done->store(true);
        deliver(std::nullopt);
    });
}

// Feeds the same buffer as the reader's bytes, and HandleKeys decodes it in LateUpdate. The buffer
// has no lock of its own, so this belongs on the game's thread.
void TerminalFrontEnd::TypeKeys(std::string bytes) { keyBytes_ += bytes; }

// Decides per key between Drive and Type. A line begun with ':' makes typed_ non-empty, so the
// keys after it are text until the line is entered, dropped or erased.
bool TerminalFrontEnd::Driving() const { return keysFrom_ && typed_.empty() && !keyMap_.view.empty(); }

void TerminalFrontEnd::StartReading() {
    std::weak_ptr<Inbox> inbox = inbox_;
    // The line counterpart of StartReadingKeys, with the same weak inbox and the same order at the
    // end. A last line without a line end is still delivered by getline.
    reader_ = std::thread([&in = in_, inbox, done = readerDone_] {
        auto deliver = [&inbox](std::optional<std::string> line) {
            if (auto box = inbox.lock()) {
                {
                    std::lock_guard guard(box->lock);
                    box->lines.push_back(std::move(line));
                }
                box->arrived.notify_one();
            }
        };
        std::string line;
        while (std::getline(in, line)) deliver(line);
        done->store(true);
        deliver(std::nullopt);
    });
}

void TerminalFrontEnd::OnDestroy() {
    // A read still blocked on the terminal cannot be interrupted; the process ends it.
    if (!reader_.joinable()) return;
    // One of the two must happen, since destroying a std::thread that is still joinable terminates
    // the process. Joining an unfinished reader would hang the game until the player types
    // something.
    if (readerDone_->load()) {
        reader_.join();
    } else {
        reader_.detach();
    }
}

// Moves what the reader delivered into the game thread's own buffers. In key mode the chunks are
// joined into one run of bytes, because a read may end in the middle of a key; in line mode each
// entry is one command.
void TerminalFrontEnd::TakeInbox(bool waitForOne) {
    std::unique_lock guard(inbox_->lock);
    // Blocks the whole frame. The end of input arrives as an empty optional in the same queue, so
    // it wakes this wait as well.
    if (waitForOne) inbox_->arrived.wait(guard, [this] { return !inbox_->lines.empty(); });
    while (!inbox_->lines.empty()) {
        auto line = std::move(inbox_->lines.front());
        inbox_->lines.pop_front();
        if (line && keysFrom_) {
            keyBytes_ += *line;
        } else if (line) {
            lines_.push_back(std::move(*line));
        } else {
            inputEnded_ = true;
        }
    }
}

// One frame: finish what earlier frames began (click, touch, pedal, keys, drag), take input,
// capture and draw the view, then handle keys and at most one line. It runs after the frame's
// updates, so a touch or key set here is first seen by the updates of the next frame.
void TerminalFrontEnd::LateUpdate() {
    bool clicked = false;
    // The second half of Press. A line handled in frame 10 sets touchedFrame_ to 11; the updates
    // of frame 11 see the finger down, and here in frame 11 the click follows before the touch is
    // lifted. A control destroyed in between gets no click.
    if (engine::GameObject* target = tapped_.Get(); target && engine::Time::FrameCount() >= touchedFrame_) {
        tapped_ = {};
        engine::ui::Pointer::Tap(*target);
        clicked = true;
    }
    if (touchedFrame_ >= 0 && engine::Time::FrameCount() >= touchedFrame_) {
        engine::Input::RemoveTouch(kTapFinger);
        touchedFrame_ = -1;
    }
    LetGoOfPressedPedal();
    LetGoOfKeys();
    StepDrag();
    // In lockstep a frame stops for input just when nothing is under way. A wait, a drag or a
    // queued line needs frames to go on, and stopping for input then would keep it from finishing.
    const bool held = (waitUntil_ >= 0 && Unscaled() < waitUntil_) || !waitFor_.empty() || drag_;
    TakeInbox(lockstep_ && !held && lines_.empty() && !inputEnded_);
    UiTreeView view = UiTreeView::Capture();
    // Set before Draw, because Print shows the keys line of this map and HandleKeys looks its
    // bindings up in it.
    keyMap_ = TerminalKeyMaps::For(view);
    if (terminalSize_) {
        const TerminalSize size = terminalSize_();
        // A resized terminal needs a new print even though the view's text is the same. The flag
        // is kept if it was already set by a hint or by paging.
        redraw_ = redraw_ || !(size == size_);
        size_ = size;
    }
    // Another screen or dialog on top starts unscrolled: -1 means that the player has chosen no
    // line to begin at.
    if (view.top != viewTop_) {
        viewTop_ = view.top;
        viewLine_ = -1;
    }
    Draw(view, handledLine_);
    handledLine_ = false;
    // From here to the next capture, names and numbers in lines are looked up in this view, the
    // one Draw has just been given.
    view_ = std::move(view);
    HandleKeys();

    // The next line waits a frame, so it meets what the click brought up.
    if (clicked) return;
    // Lines queued behind a wait or a drag stay in order until it is over.
    if (Waiting()) {
        // A player who types quit during a long wait means it now.
        if (keysFrom_ && std::any_of(lines_.begin(), lines_.end(), [](const std::string& line) { return Lower(Trim(line)) == "quit"; }))
            End();
        return;
    }
    if (!lines_.empty()) {
        // False means "not yet": the line stays at the front and is tried again next frame. Once
        // it is taken, waitingSince_ is reset so that the next line gets the full waiting time,
        // and handledLine_ makes the next Draw show the effect at once.
        if (Handle(lines_.front())) {
            lines_.pop_front();
            waitingSince_ = -1;
            handledLine_ = true;
        }
    } else if (inputEnded_) {
        // Reached when the queue is empty, so piped input runs to its last line before the game
        // ends.
        End();
    }
}

// Prints at once after a handled line, on a redraw request or when the structure changed. Other
// changes of text, such as a running clock, are printed once kRedrawSeconds have passed since the
// last print, which keeps a pipe or file from getting a copy of the view per frame.
void TerminalFrontEnd::Draw(const UiTreeView& view, bool atOnce) {
    if (drawnOnce_ && view.text == printed_ && !redraw_) return;
    const std::string structure = Structure(view);
    if (!drawnOnce_ || atOnce || redraw_ || structure != printedStructure_ || Unscaled() - printedAt_ >= kRedrawSeconds)
        Print(view);
}

void TerminalFrontEnd::Print(const UiTreeView& view) {
    if (style_ == TerminalStyle::Ansi) out_ << kRedrawInPlace;
    std::string text = RichTextRenderer::Render(view.text, style_);
    // Left out while a line is being typed, since the keys then write text instead of doing what
    // the keys line says.
    std::string keys = keysFrom_ && typed_.empty() && !keyMap_.keysLine.empty() ? keyMap_.keysLine + '\n' : std::string();
    if (!shownHint_.empty()) keys += shownHint_ + '\n';
    std::string rule = kRule;
    if (terminalSize_) {
        // The rule, the keys and the line being typed take rows too.
        const int reserved = 2 + static_cast<int>(std::count(keys.begin(), keys.end(), '\n'));
        // The rows reserved keep the whole print within the terminal. With a keys line and a
        // one-line hint there are two line ends in `keys`, so 2 + 2 = 4 rows are kept back from
        // the view.
        const FittedView fitted = TerminalLayout::Fit(text, size_, viewLine_, reserved, RenderedMarks(view));
        // Takes back the line Fit really began at, so the stored position agrees with what is
        // drawn. A value of -1 stays as it is and leaves the choice to Fit on the next print too.
        if (viewLine_ >= 0) viewLine_ = fitted.firstLine;
        // Kept even when the player has not scrolled: PageView counts its first page from here.
        firstShown_ = fitted.firstLine;
        text = fitted.text;
        std::string shortened;
        std::istringstream lines(keys);
        // A line wider than the terminal would wrap and take a row that was not reserved.
        for (std::string line; std::getline(lines, line);) shortened += TerminalLayout::Shorten(line, size_.columns) + '\n';
        keys = shortened;
        rule = TerminalLayout::Shorten(rule, size_.columns);
    }
    out_ << rule << '\n' << text << keys;
    // The redraw has just cleared the screen, and the line being typed with it.
    if (keysFrom_ && style_ == TerminalStyle::Ansi && !typed_.empty()) out_ << "> " << typed_;
    out_ << std::flush;
    redraw_ = false;
    drawnOnce_ = true;
    // Holds the view's own text, not the rendered or fitted one, because Draw, End and
    // OnApplicationQuit compare it with a captured view.
    printed_ = view.text;
    printedStructure_ = Structure(view);
    printedAt_ = Unscaled();
}

void TerminalFrontEnd::End() {
    // The last view is never lost, however soon after its change the game ends.
    if (drawnOnce_ && view_.text != printed_) Print(view_);
    engine::Engine::Current().Quit();
}

void TerminalFrontEnd::OnApplicationQuit() {
    // Covers a quit that did not come through End. After End has printed, both texts are equal and
    // nothing is printed twice. Before the first draw there is no view to show.
    if (drawnOnce_ && view_.text != printed_) Print(view_);
}

// One finger for one frame of updates; LateUpdate lifts it. Called in frame 10, it is seen by the
// updates of frame 11 and is gone for those of frame 12.
void TerminalFrontEnd::TouchOnce(float x, float y) {
    engine::Input::SetTouch(kTapFinger, x, y);
    // Set after this frame's updates, so the next frame sees it and the one after does not.
    touchedFrame_ = engine::Time::FrameCount() + 1;
}

// True while the next line must stay in the queue. A drag comes first, then a timed wait, then a
// wait for a name. Those that have run out are cleared here, so the next line can go in the same
// frame.
bool TerminalFrontEnd::Waiting() {
    if (drag_) return true;
    if (waitUntil_ >= 0) {
        if (Unscaled() < waitUntil_) return true;
        waitUntil_ = -1;
    }
    if (waitFor_.empty()) return false;
    // FindControl takes numbers too: "wait for 3" ends when a third control can be pressed.
    bool found = FindControl(waitFor_) != nullptr;
    std::size_t start = 0;
    const std::string& text = view_.text;
    while (!found && start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::string title = SectionTitle(line);
        // A section counts by its whole title, in any letter case. "wait for garage" is not met by
        // a section called "Garage Tour".
        if (!title.empty()) found = Lower(title) == waitFor_;
        start = end + 1;
    }
    if (found) {
        waitFor_.clear();
        return false;
    }
    // What is waited for may come from a worker (a load) or the server, which keep their own pace
    // however fast the frames go: in lockstep the wait lets the frames take their length in real
    // time while such work is pending. With none, a frame's length in real time changes nothing.
    if (lockstep_ && (!offThreadWork_ || offThreadWork_()))
        std::this_thread::sleep_for(std::chrono::duration<double>(engine::Time::UnscaledDeltaTime()));
    // Gives up with a hint instead of holding the queue forever, so the lines after it still run.
    if (Unscaled() - waitForSince_ >= kMaxWaitSeconds) {
        Hint("Nothing called \"" + waitFor_ + "\" came in " + std::to_string(int(kMaxWaitSeconds)) + " seconds.");
        waitFor_.clear();
        return false;
    }
    return true;
}

void TerminalFrontEnd::Hint(const std::string& text) {
    out_ << text << '\n' << std::flush;
    // A view drawn in place would wipe it at once.
    if (style_ == TerminalStyle::Ansi) {
        // Print repeats the hint below the view until Handle takes up the next line and clears it.
        shownHint_ = text;
        redraw_ = true;
    }
}

// Returns true when the line is done with, even if it was refused with a hint, and false to have
// it tried again next frame. Command words are tested before the names of controls, so a control
// labelled like a command, say "Tap", is reached by its number.
bool TerminalFrontEnd::Handle(const std::string& raw) {
    shownHint_.clear();
    const std::string line = Trim(raw);
    const std::string command = Lower(line);
    if (command == "quit") {
        End();
        return true;
    }
    if (command == "tap") {
        const engine::Device& device = engine::Engine::Current().device();
        TouchOnce(device.screenWidth / 2.0f, device.screenHeight / 2.0f);
        return true;
    }
    if (command == "wait" || command.starts_with("wait ")) {
        const std::string rest = Trim(line.substr(4));
        // "wait for Map" stores "map". A bare "wait for" has no name: it falls through to the
        // number test below, fails there and gets the hint.
        if (Lower(rest).starts_with("for ") && !Trim(rest.substr(4)).empty()) {
            waitFor_ = Lower(Trim(rest.substr(4)));
            waitForSince_ = Unscaled();
            return true;
        }
        double seconds = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
        // The whole word must be a number, so "5s" is refused. from_chars also accepts "nan",
        // which !(seconds >= 0) catches where seconds < 0 would not; "inf" passes here and is
        // stopped by the upper limit.
        if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size() || !(seconds >= 0)) {
            Hint("Unknown \"" + line + "\": a wait line is: wait SECONDS or wait for NAME.");
            return true;
        }
        if (seconds > kLongestWait) {
            Hint("Not waited: \"" + line + "\" is longer than a wait can be (" + std::to_string(int(kLongestWait)) +
                 " seconds at most).");
            return true;
        }
        waitUntil_ = Unscaled() + seconds;
        return true;
    }
    // The game going to the background and coming back, as a phone tells it. Only the lower-case
    // words: "Pause" and "Resume" are the names of a race's buttons.
    if (line == "pause") {
        engine::Engine::Current().SendApplicationFocus(false);
        engine::Engine::Current().SendApplicationPause(true);
        return true;
    }
    // The mirror of the order above: focus goes first and pause follows, then the pause ends and
    // focus returns.
    if (line == "resume") {
        engine::Engine::Current().SendApplicationPause(false);
        engine::Engine::Current().SendApplicationFocus(true);
        return true;
    }
    if (command == "scroll" || command == "scroll down" || command == "scroll up") {
        PageView(command != "scroll up");
        return true;
    }
    if (command.starts_with("scroll ")) {
        Scroll(line);
        return true;
    }
    if (command.starts_with("touch ") || command.starts_with("drag ")) {
        // Nothing can be pressed and the view is blocked: the controls a line names may still be
        // on their way. A drag waits for them, while a touch on a name is answered at once.
        const bool waitingForScreen = view_.pressables.empty() && view_.blocked;
        // Takes just the form "touch ID on NAME". A touch line with coordinates comes back false
        // and goes on to InputLine.
        if (TouchOn(line)) return true;
        if (command.starts_with("drag ")) {
            if (waitingForScreen) return false;
            if (StartDrag(line)) return true;
            Hint("Unknown \"" + line + "\": a drag line is: drag NAME to NAME (two controls shown). " + kHint);
            return true;
        }
    }
    // Input lines act on the device, not on what is drawn, so they never wait for the screen.
    std::string why;
    switch (InputLine::Apply(line, why)) {
        case InputLine::Result::Applied:
            return true;
        case InputLine::Result::Bad:
            Hint("Unknown \"" + line + "\": " + why + ". " + InputLine::kHint);
            return true;
        case InputLine::Result::NotInput:
            break;
    }
    // A held control (a pedal) stays down until its release line, whatever is drawn meanwhile.
    if (command == "release") {
        for (auto& [name, target] : held_)
            if (target) engine::ui::Pointer::Up(*target);
        held_.clear();
        return true;
    }
    // Release is dealt with before the test for a blocked screen, so a pedal can be let go while a
    // load covers it. Hold needs the control itself and is handled further down.
    const bool hold = command.rfind("hold ", 0) == 0, release = command.rfind("release ", 0) == 0;
    const std::string which = hold ? Trim(line.substr(5)) : release ? Trim(line.substr(8)) : line;
    if (release) {
        // Held controls are stored under the name that was typed, in lower case. "hold Gas" is
        // undone by "release gas", but not by the control's number.
        auto it = held_.find(Lower(which));
        if (it != held_.end()) {
            engine::Handle<engine::GameObject> target = it->second;
            // Taken out of the map before Up is sent, with the handle copied first, so the entry
            // is gone before anything reacts to the release.
            held_.erase(it);
            if (target) engine::ui::Pointer::Up(*target);
            return true;
        }
        Hint("Nothing called \"" + which + "\" is held. " + InputLine::kHint);
        return true;
    }
    bool waiting = view_.pressables.empty() && view_.blocked;
    if (waiting) {
        const double now = engine::Time::RealtimeSinceStartup();
        if (waitingSince_ < 0) waitingSince_ = now;
        // After kMaxWaitSeconds the line goes ahead regardless. With nothing to press it then ends
        // in a hint instead of blocking the lines behind it. Real time is used here, measured from
        // the line's first try.
        waiting = now - waitingSince_ < kMaxWaitSeconds;
    }
    if (command == "back") {
        if (waiting || BackWaitsForPause()) return false;
        // Still set when the wait for a Pause ended without one, because time ran out or another
        // view came on top. The back is then dropped: carried out now, it could act on a screen
        // the player did not mean.
        if (!backWaitTop_.empty()) {
            backWaitTop_.clear();
            return true;
        }
        Back();
        return true;
    }
    if (line.empty()) {
        Hint(kHint);
        return true;
    }
    if (waiting) return false;

    if (command.starts_with("type ")) {
        Type(Trim(line.substr(5)));
        return true;
    }
    if (command.starts_with("set ")) {
        Set(Trim(line.substr(4)));
        return true;
    }
    // Such an item is clicked through Gui directly, with no touch and no frame in between. It has
    // to come before Find, which returns just GameObjects.
    if (const PressableControl* control = FindControl(which); control && control->guiItem) {
        engine::Gui::Click(*control->guiItem);
        return true;
    }
    engine::GameObject* target = Find(which);
    if (!target) {
        const std::string nearest = NearestNames(which);
        const std::string choices = view_.pressables.empty()
                                        ? "nothing to press here"
                                        : (nearest.empty() ? "" : "nearest: " + nearest + "; ") + "1 to " +
                                              std::to_string(view_.pressables.size());
        Hint("Unknown \"" + line + "\" (" + choices + "). " + kHint);
        return true;
    }
    const engine::ui::Vector2 at = engine::ui::RectOf(*target).center();
    if (!hold && IsPedal(*target)) {
        // A pedal acts while it is down: it stays down through the next frame, so the game's
        // reading of it in that frame sees it held.
        LetGoOfPressedPedal();
        engine::ui::Pointer::Down(*target);
        pressedPedal_ = target->GetHandle();
        // Pressed in frame 20, the pedal is let go by LateUpdate in frame 21, after that frame's
        // updates have read it.
        pedalFrame_ = engine::Time::FrameCount() + 1;
        TouchOnce(at.x, at.y);
        return true;
    }
    if (hold) {
        engine::ui::Pointer::Down(*target);
        // Stays down until a release line names it. The handle, not a pointer, is kept because the
        // control may be destroyed while it is held.
        held_[Lower(which)] = target->GetHandle();
        return true;
    }
    Press(*target);
    return true;
}

// Splits the line by the fields on the screen, since both names and texts may hold blanks. A field
// answers to its label without markup and to its object's name.
void TerminalFrontEnd::Type(const std::string& rest) {
    // The longest field name that begins the line wins, so "Gift code 2024" finds "Gift code".
    const std::string lowered = Lower(rest);
    engine::ui::InputField* input = nullptr;
    std::size_t longest = 0;
    for (const PressableControl& field : view_.fields) {
        engine::GameObject* object = field.object.Get();
        if (!object) continue;
        for (const std::string& name : {Lower(RichTextRenderer::Render(field.label, TerminalStyle::Plain)), Lower(object->name())}) {
            if (name.empty() || name.size() <= longest || !lowered.starts_with(name)) continue;
            // The name must end at a blank or at the end of the line: a field "Code" is not meant
            // by "codes 12". A line that is just the name is allowed and empties the field.
            if (lowered.size() > name.size() && lowered[name.size()] != ' ') continue;
            if (auto* found = object->GetComponent<engine::ui::InputField>()) {
                input = found;
                longest = name.size();
            }
        }
    }
    if (input) {
        // As typing does: the change first, then the end of editing with what a filter on the
        // change left.
        input->SetText(Trim(rest.substr(longest)));
        const std::string text = input->text();
        input->Submit(text);
        return;
    }
    std::string names;
    for (const PressableControl& field : view_.fields) names += (names.empty() ? "" : ", ") + field.label;
    Hint("Unknown \"type " + rest + "\": a type line is: type NAME TEXT; " +
         (names.empty() ? std::string("no text field is on the screen.") : "the text fields here: " + names + "."));
}

void TerminalFrontEnd::Set(const std::string& rest) {
    // Labels hold blanks ("Saturation and value"): the longest name the line starts with wins.
    const std::string lowered = Lower(rest);
    const PressableControl* chosen = nullptr;
    std::size_t nameLength = 0;
    for (const PressableControl& slider : view_.sliders) {
        for (const std::string& name : {Lower(RichTextRenderer::Render(slider.label, TerminalStyle::Plain)), Lower(slider.objectName)}) {
            // Unlike in Type, a blank must follow the name. The line is already trimmed, so there
            // is then at least one word of value after it.
            if (name.empty() || name.size() <= nameLength || !lowered.starts_with(name + " ")) continue;
            chosen = &slider;
            nameLength = name.size();
        }
    }
    engine::GameObject* object = chosen ? chosen->object.Get() : nullptr;
    if (!object) {
        std::string names;
        for (const PressableControl& slider : view_.sliders) names += (names.empty() ? "" : ", ") + slider.label;
        Hint("Unknown \"set " + rest + "\": a set line is: set NAME VALUE or set NAME X Y; " +
             (names.empty() ? std::string("no slider or dropdown is on the screen.") : "the sliders and dropdowns here: " + names + "."));
        return;
    }
    std::istringstream words(rest.substr(nameLength + 1));
    // Numbers are read with a decimal point whatever locale the process runs in.
    words.imbue(std::locale::classic());
    std::vector<std::string> values;
    for (std::string word; words >> word;) values.push_back(word);
    auto read = [](const std::string& text, float& value) {
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        in >> value;
        // Refuses "5x", where a character is left over. The stream is tested before peek, because
        // peek at the end of the text sets the fail bit and would make a good number look bad.
        return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value);
    };
    const std::string& label = chosen->label;
    if (auto* dropdown = object->GetComponent<engine::ui::Dropdown>()) {
        // The whole rest is one choice, not a list of words, because an option's text may hold
        // blanks.
        const std::string choice = Trim(rest.substr(nameLength + 1));
        if (!dropdown->Choose(choice)) {
            std::string options;
            for (const auto& option : dropdown->options)
                if (option) options += (options.empty() ? "" : ", ") + option->text;
            Hint("Unknown \"set " + rest + "\": " + label + " offers " + (options.empty() ? std::string("nothing") : options) +
                 " (or their numbers from 1).");
        }
        return;
    }
    if (auto* slider = object->GetComponent<engine::ui::Slider>()) {
        // The two ends of a slider are put in order first, so one that runs from high to low
        // accepts the same values. A value outside is refused with the range, not moved to its
        // nearest end.
        const float low = std::min(slider->minValue, slider->maxValue), high = std::max(slider->minValue, slider->maxValue);
        float value = 0;
        if (values.size() != 1 || !read(values[0], value)) {
            Hint("Unknown \"set " + rest + "\": " + label + " takes one number, set " + label + " VALUE.");
        } else if (value < low || value > high) {
            Hint("Refused \"set " + rest + "\": " + label + " takes " + engine::ui::ValueToText(low) + " to " +
                 engine::ui::ValueToText(high) + ".");
        } else {
            slider->SetValue(value);
        }
        return;
    }
    if (auto* box = object->GetComponent<engine::ui::BoxSlider>()) {
        float x = 0, y = 0;
        if (values.size() != 2 || !read(values[0], x) || !read(values[1], y)) {
            Hint("Unknown \"set " + rest + "\": " + label + " takes two numbers, set " + label + " X Y.");
        } else if (x < 0 || x > 1 || y < 0 || y > 1) {
            Hint("Refused \"set " + rest + "\": " + label + " takes x and y from 0 to 1.");
        } else {
            box->SetValue(x, y);
        }
    }
}

void TerminalFrontEnd::Press(engine::GameObject& target) {
    // As a finger would: it goes down on the control, and the click follows while the control is
    // still there, so a tap gesture sees a touch that began over it even when the click closes it.
    const engine::ui::Vector2 at = engine::ui::RectOf(target).center();
    TouchOnce(at.x, at.y);
    // The click itself is sent by LateUpdate in the next frame. There is one slot, so a second
    // Press before that replaces the first.
    tapped_ = target.GetHandle();
}

void TerminalFrontEnd::Back() {
    // The key itself then stays away from the game: a hub under a dialog just closed would open
    // its exit dialog in the same frame.
    if (const PressableControl* button = TerminalBackKey::Target(view_))
        if (engine::GameObject* object = button->object.Get()) {
            Press(*object);
            return;
        }
    // Reached when the view has no back button or its object is gone; the game then decides what
    // Escape does.
    engine::Input::Tap(engine::KeyCode::Escape);
}

// True keeps the back line in the queue. On false, Handle looks at backWaitTop_: empty means go on
// and press back, still set means the wait came to nothing and the line is dropped.
bool TerminalFrontEnd::BackWaitsForPause() {
    bool dialog = false;
    const std::string top = TerminalKeyMaps::TopName(view_, &dialog);
    // The screens whose panel brings a Pause a few frames after the screen itself.
    const bool race = !dialog && (top == "Race" || top == "RaceFreeRide" || top == "BrakeMinigame");
    // Another view came on top during the wait, so the screen the line was meant for is no longer
    // the one in front. The name stays set to tell Handle so.
    if (!backWaitTop_.empty() && view_.top != backWaitTop_) return false;
    if (!race || TerminalBackKey::Target(view_)) {
        // The Pause came: the line presses it.
        if (race) backWaitTop_.clear();
        return false;
    }
    // Just the first try notes the screen and the time; later tries measure against them.
    if (backWaitTop_.empty()) {
        backWaitTop_ = view_.top;
        backWaitSince_ = Unscaled();
    }
    if (Unscaled() - backWaitSince_ < kMaxWaitSeconds) return true;
    Hint("No Pause came in " + std::to_string(int(kMaxWaitSeconds)) + " seconds.");
    return false;
}

void TerminalFrontEnd::PageView(bool down) {
    if (!terminalSize_) {
        Hint("The whole view is printed here: scroll NAME up|down [N] moves a list.");
        return;
    }
    // A little less than the terminal's height, so rows may carry over from one page to the next.
    // With 24 rows a page is 20 lines; a tiny terminal still moves by 1.
    const int page = std::max(1, size_.rows - 4);
    viewLine_ = std::max(0, firstShown_ + (down ? page : -page));
    redraw_ = true;
}

void TerminalFrontEnd::Scroll(const std::string& line) {
    std::istringstream words(line);
    std::string verb, name, way, extra;
    words >> verb >> name >> way;
    const ScrollList* list = nullptr;
    // A list whose object is gone is passed over. Among lists of the same name the last one is
    // taken, as the loop does not stop at a match.
    for (const ScrollList& seen : view_.scrollLists)
        if (Lower(seen.name) == Lower(name) && seen.object) list = &seen;
    int rows = list ? list->pageRows : 0;
    bool good = list && (Lower(way) == "up" || Lower(way) == "down");
    if (std::string count; good && words >> count) {
        // Refuses "0", "-3", "2x" and numbers too big for an int. Without a count, rows keeps the
        // list's own page.
        auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), rows);
        good = ec == std::errc() && end == count.data() + count.size() && rows > 0;
    }
    if (good && words >> extra) good = false;
    if (!good) {
        std::string names;
        for (const ScrollList& seen : view_.scrollLists) names += (names.empty() ? "" : ", ") + seen.name;
        Hint("Unknown \"" + line + "\": a scroll line is: scroll NAME up|down [N] (N rows, a page when left out); " +
             (names.empty() ? std::string("no scroll view is on the screen.") : "the scroll views here: " + names + "."));
        return;
    }
    auto* scroll = list->object->GetComponent<engine::ui::ScrollRect>();
    auto* content = scroll && scroll->content ? scroll->content->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!content) return;
    // Down brings later rows into view: the content moves up (or, across, to the left).
    const bool down = Lower(way) == "down";
    // With rows of 40 units, "down 3" gives 120: the content of a vertical list moves up by 120,
    // that of a horizontal one to the left by 120.
    const float distance = list->rowSize * static_cast<float>(rows) * (down ? 1.0f : -1.0f);
    const engine::ui::Vector2 before = content->anchoredPosition();
    scroll->ScrollBy(list->vertical ? engine::ui::Vector2{0, distance} : engine::ui::Vector2{-distance, 0});
    // No movement means the list was already at that end. Without the hint the player would see an
    // unchanged view and no reason.
    if (content->anchoredPosition() == before)
        Hint(list->name + (down ? " shows its last rows: it cannot scroll down." : " shows its first rows: it cannot scroll up."));
}

void TerminalFrontEnd::NoControl(const std::string& line, const std::string& name) {
    std::string names;
    for (const PressableControl& control : view_.pressables)
        names += (names.empty() ? "" : ", ") + RichTextRenderer::Render(control.label, TerminalStyle::Plain);
    Hint("Unknown \"" + line + "\": no control called \"" + name + "\" is shown" +
         (names.empty() ? std::string("; nothing can be pressed here.") : "; the controls shown: " + names + "."));
}

bool TerminalFrontEnd::TouchOn(const std::string& line) {
    std::istringstream in(line);
    std::string verb, finger, on;
    in >> verb >> finger >> on;
    // False means "not this form", and the caller tries the line as something else. From here on
    // the line belongs to this method, and faults in it are answered with a hint.
    if (Lower(on) != "on") return false;
    std::string name;
    // The rest of the line is the name, so it may hold blanks.
    std::getline(in, name);
    name = Trim(name);
    int id = -1;
    auto [end, ec] = std::from_chars(finger.data(), finger.data() + finger.size(), id);
    if (ec != std::errc() || end != finger.data() + finger.size() || id < 0 || id > 9 || name.empty()) {
        Hint("Unknown \"" + line + "\": a touch line is: touch ID on NAME (finger 0 to 9, a control shown). " +
             InputLine::kHint);
        return true;
    }
    engine::GameObject* target = Find(name);
    if (!target) {
        NoControl(line, name);
        return true;
    }
    // Touch lines speak screen pixels, as the game's touch readers do.
    const engine::ui::Vector2 at = engine::ui::ScreenCentre(*target);
    // No lift is scheduled here, unlike in TouchOnce: the line puts the finger down and leaves it
    // there.
    engine::Input::SetTouch(id, at.x, at.y);
    Hint("finger " + std::to_string(id) + " at " + std::to_string(static_cast<long>(std::lround(at.x))) + " " +
         std::to_string(static_cast<long>(std::lround(at.y))));
    return true;
}

bool TerminalFrontEnd::StartDrag(const std::string& line) {
    const std::string rest = Trim(line.substr(5));
    const std::string lower = Lower(rest);
    // The first " to " divides the names, so "drag Row 1 to Row 3" gives "Row 1" and "Row 3".
    // Without one, false lets Handle show how a drag line is written.
    const std::size_t to = lower.find(" to ");
    if (to == std::string::npos) return false;
    const std::string first = Trim(rest.substr(0, to)), second = Trim(rest.substr(to + 4));
    if (first.empty() || second.empty()) return false;
    engine::GameObject* from = Find(first);
    engine::GameObject* onto = Find(second);
    if (!from || !onto) {
        // Names the first control if that one is missing, otherwise the second.
        NoControl(line, from ? second : first);
        return true;
    }
    const engine::ui::Vector2 at = engine::ui::RectOf(*from).center();
    engine::ui::PointerEventData data;
    data.position = at;
    engine::ui::Pointer::Down(*from, data);
    // Set directly and not through TouchOnce, whose touch would be lifted next frame. This one
    // stays down until StepDrag ends the drag.
    engine::Input::SetTouch(kTapFinger, at.x, at.y);
    bool upward = false;
    if (const engine::GameObject* list = from->parent(); list && list == onto->parent()) {
        const auto& rows = list->children();
        // Compares places among the children of a shared parent. With rows A, B, C, dragging C
        // onto A compares 0 with 2 and is upward. Controls with different parents count as not
        // upward.
        upward = std::find(rows.begin(), rows.end(), onto) < std::find(rows.begin(), rows.end(), from);
    }
    drag_ = DragLine{from->GetHandle(), onto->GetHandle(), engine::Time::TimeSinceStart(), false, upward};
    return true;
}

// Carries the drag over several frames: the press rests for kDragHoldSeconds, one frame makes the
// whole move, and the next frame drops and lets go. Until then drag_ keeps Waiting true, so no
// other line comes in between.
void TerminalFrontEnd::StepDrag() {
    if (!drag_) return;
    engine::GameObject* from = drag_->from.Get();
    engine::GameObject* onto = drag_->to.Get();
    if (!drag_->moved) {
        // There is no point in waiting out the hold when the dragged control is gone. The code
        // then falls through to the ending below.
        if (from && engine::Time::TimeSinceStart() - drag_->pressedAt < kDragHoldSeconds) return;
        if (from && onto) {
            const engine::ui::Vector2 start = engine::ui::RectOf(*from).center(), end = engine::ui::RectOf(*onto).center();
            engine::ui::PointerEventData data;
            data.position = start;
            engine::ui::Pointer::PotentialDrag(*from, data);
            engine::ui::Pointer::BeginDrag(*from, data);
            data.position = end;
            data.delta = {end.x - start.x, end.y - start.y};
            engine::Input::SetTouch(kTapFinger, end.x, end.y);
            // Each event can run game code that destroys or replaces controls, so the handles are
            // asked again before each use instead of trusting the earlier pointers.
            if ((from = drag_->from.Get())) engine::ui::Pointer::DragMove(*from, data);
            if ((from = drag_->from.Get())) engine::ui::Pointer::Exit(*from, data);
            if ((onto = drag_->to.Get())) engine::ui::Pointer::Enter(*onto, data);
            // Up a list the finger goes over the row's far edge and back onto it, as a finger
            // taking the first place does.
            if (drag_->upward && (onto = drag_->to.Get())) {
                engine::ui::Pointer::Exit(*onto, data);
                if ((onto = drag_->to.Get())) engine::ui::Pointer::Enter(*onto, data);
            }
            drag_->moved = true;
            return;
        }
    }
    // The drop comes a frame after the move, as a finger's would.
    engine::ui::PointerEventData data;
    if (onto) {
        data.position = engine::ui::RectOf(*onto).center();
        engine::ui::Pointer::Drop(*onto, data);
    }
    if ((from = drag_->from.Get())) engine::ui::Pointer::Up(*from, data);
    if ((from = drag_->from.Get())) engine::ui::Pointer::EndDrag(*from, data);
    // Done whether or not the two controls still exist. A finger left down would go on touching
    // the screen, and a drag left set would hold up the queue.
    engine::Input::RemoveTouch(kTapFinger);
    drag_.reset();
}

engine::GameObject* TerminalFrontEnd::Find(const std::string& which) const {
    const PressableControl* chosen = FindControl(which);
    return chosen ? chosen->object.Get() : nullptr;
}

// Looks in three steps: a number is a place in the printed list, then a full match of label or
// object name, then a label that goes on with figures. Returns null when nothing fits or the last
// step is ambiguous. The pointer leads into view_, so it lasts until the next capture replaces
// that.
const PressableControl* TerminalFrontEnd::FindControl(const std::string& which) const {
    const PressableControl* chosen = nullptr;
    int number = 0;
    auto [end, ec] = std::from_chars(which.data(), which.data() + which.size(), number);
    // Text that is wholly a number counts from 1 and is not tried as a name. "0" or a number past
    // the end finds nothing.
    if (ec == std::errc() && end == which.data() + which.size()) {
        if (number >= 1 && static_cast<std::size_t>(number) <= view_.pressables.size())
            chosen = &view_.pressables[static_cast<std::size_t>(number) - 1];
        if (chosen && !chosen->object && !chosen->guiItem) chosen = nullptr;
    } else {
        // By name also the rows of a list that are scrolled out of view.
        const std::string name = Lower(which);
        // Printed controls come first, so a row out of view cannot win over one of the same name
        // that the player sees.
        for (const auto* controls : {&view_.pressables, &view_.unprinted}) {
            for (const auto& control : *controls) {
                engine::GameObject* object = control.object.Get();
                if ((object || control.guiItem) &&
                    (Lower(RichTextRenderer::Render(control.label, TerminalStyle::Plain)) == name ||
                     (object && Lower(object->name()) == name))) {
                    chosen = &control;
                    break;
                }
            }
            if (chosen) break;
        }
        // Else the one control whose label is the name followed by its figures ("Hatch GT  43",
        // "Tyres: empty 0", "Start 10 Gold").
        const PressableControl* figured = nullptr;
        bool twice = false;
        for (const auto* controls : {&view_.pressables, &view_.unprinted}) {
            if (chosen) break;
            for (const auto& control : *controls) {
                if (!control.object && !control.guiItem) continue;
                const std::string label = Lower(RichTextRenderer::Render(control.label, TerminalStyle::Plain));
                if (name.empty() || !label.starts_with(name) || label.size() == name.size()) continue;
                const std::size_t next = label.find_first_not_of(' ', name.size());
                if (next == std::string::npos) continue;
                const char c = label[next];
                // For "hatch gt" and the label "hatch gt  43" the next non-blank is '4' after two
                // blanks, which counts. "start10" does not count for "start", as no blank divides
                // them, while a ':' directly after the name is enough.
                const bool figures = label[name.size()] == ':' || (next > name.size() && std::isdigit(static_cast<unsigned char>(c)));
                if (!figures) continue;
                // Two different controls that fit make the name ambiguous, and pressing one of
                // them would be a guess. The same object listed again is no second match.
                twice = twice || (figured && figured->object != control.object);
                if (!figured) figured = &control;
            }
        }
        if (!chosen && !twice) chosen = figured;
    }
    return chosen;
}

std::string TerminalFrontEnd::NearestNames(const std::string& typed) const {
    // Edit distance on the lower-cased names, a name that holds the typed text counting as near.
    const auto distance = [](const std::string& a, const std::string& b) {
        std::vector<std::size_t> row(b.size() + 1);
        for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i) {
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t above = row[j];
                // The least of dropping a letter, adding one and replacing one. A single row is
                // enough because `diagonal` keeps the old value to the upper left before it is
                // overwritten; "bak" to "back" costs 1.
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    };
    const std::string wanted = Lower(typed);
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const PressableControl& control : view_.pressables) {
        const std::string label = RichTextRenderer::Render(control.label, TerminalStyle::Plain);
        const std::string lower = Lower(label);
        std::size_t d = distance(wanted, lower);
        // "gar" is three letters short of "garage", but as part of it counts as distance 1 and
        // ranks with a single typing error.
        if (!wanted.empty() && lower.find(wanted) != std::string::npos) d = std::min<std::size_t>(d, 1);
        // Longer names may hold more errors: up to 8 letters allow 2, and 12 allow 4. A label that
        // several controls share is listed once.
        if (d <= std::max<std::size_t>(2, wanted.size() / 3) &&
            std::none_of(near.begin(), near.end(), [&](const auto& seen) { return seen.second == label; }))
            near.emplace_back(d, label);
    }
    // The stable sort keeps the order of the view among names that are equally near.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string names;
    for (std::size_t i = 0; i < near.size() && i < 3; ++i) names += (names.empty() ? "" : ", ") + near[i].second;
    return names;
}

void TerminalFrontEnd::LetGoOfPressedPedal() {
    // -1 means that no pedal is down. Before the noted frame it stays down, so the game gets its
    // frame of reading it.
    if (pedalFrame_ < 0 || engine::Time::FrameCount() < pedalFrame_) return;
    if (engine::GameObject* pedal = pressedPedal_.Get()) engine::ui::Pointer::Up(*pedal);
    pressedPedal_ = {};
    pedalFrame_ = -1;
}

// --- keys ---------------------------------------------------------------------------------------

void TerminalFrontEnd::HandleKeys() {
    if (!keysFrom_ || keyBytes_.empty()) return;
    const std::size_t complete = TerminalKeys::CompleteLength(keyBytes_);
    const std::string bytes = keyBytes_.substr(0, complete);
    // An escape sequence may arrive split over two reads. Its unfinished part stays in the buffer
    // and is decoded once the rest has come.
    keyBytes_.erase(0, complete);
    for (const TerminalKey& key : TerminalKeys::Decode(bytes)) {
        // Asked anew for each key, since a key can change the answer: when ":tap" and Enter arrive
        // together, the ':' goes to Drive and the rest to Type.
        if (Driving()) {
            Drive(key);
        } else {
            Type(key);
        }
    }
}

void TerminalFrontEnd::Drive(const TerminalKey& key) {
    using Kind = TerminalKey::Kind;
    switch (key.kind) {
        // Queued as a line instead of acted on here, so it waits its turn and goes through the
        // same wait for a Pause as a typed "back".
        case Kind::Escape: lines_.push_back("back"); return;
        case Kind::EndOfInput: inputEnded_ = true; return;
        default: break;
    }
    // A bound key does its action even on a view where other keys type; just the unbound ones go
    // on below.
    if (const KeyBinding* binding = keyMap_.Find(key)) {
        switch (binding->action) {
            case KeyBinding::Action::Hold: HoldKey(*binding); return;
            case KeyBinding::Action::Press: PressNamed(binding->controls); return;
            case KeyBinding::Action::Swipe: {
                std::string why;
                InputLine::Apply("swipe " + binding->swipe, why);
                return;
            }
        }
    }
    if (keyMap_.othersType) {
        Type(key);
        return;
    }
    if (key.kind == Kind::Backspace) {
        engine::Input::Tap(engine::KeyCode::Backspace);
    } else if (key.kind == Kind::Character && key.character == ':') {
        // Makes Driving false, so the following keys write the line. Erasing the ':' empties
        // typed_ and gives the keys their bindings back.
        typed_ = ":";
        ShowTypedLine();
    }
}

void TerminalFrontEnd::Type(const TerminalKey& key) {
    using Kind = TerminalKey::Kind;
    switch (key.kind) {
        case Kind::Character: typed_ += key.character; break;
        case Kind::Backspace:
            if (!typed_.empty()) typed_.pop_back();
            break;
        case Kind::Enter: {
            // The ':' that begins a line on a driving screen is not part of it.
            std::string line = typed_.starts_with(":") ? typed_.substr(1) : typed_;
            typed_.clear();
            ShowTypedLine();
            // An empty line is queued too, and Handle answers it with the general hint.
            lines_.push_back(std::move(line));
            return;
        }
        case Kind::Escape:
            // Drops a line begun; on none it is the back key.
            if (typed_.empty()) lines_.push_back("back");
            typed_.clear();
            break;
        case Kind::EndOfInput:
            // Ends the input just on an empty line, as in a shell; with a line begun the key does
            // nothing.
            if (typed_.empty()) inputEnded_ = true;
            return;
        default: return;
    }
    ShowTypedLine();
}

// A terminal reports presses and repeats but no release. A hold is therefore kept alive by its
// repeats, and LetGoOfKeys ends it once they stop.
void TerminalFrontEnd::HoldKey(const KeyBinding& binding) {
    const double now = Unscaled();
    // The kind is part of the name, so keys that are not characters get entries of their own.
    const std::string key = std::to_string(static_cast<int>(binding.key.kind)) + binding.key.character;
    if (auto it = heldKeys_.find(key); it != heldKeys_.end()) {
        it->second.lastSeen = now;  // a repeat: still held
        // A key held down before its control could be pressed (the view still appearing) takes
        // it on a repeat once it can, as a finger kept on the spot would.
        if (!it->second.control) it->second.control = PressDown(binding.controls);
        return;
    }
    // Entered even if no control could be pressed, so that a repeat finds the entry and tries
    // again, and so that the engine key is released later.
    HeldKey held{PressDown(binding.controls), binding.engineKey, now};
    if (binding.engineKey) engine::Input::SetKey(*binding.engineKey, true);
    heldKeys_[key] = held;
}

// The names are in order of preference: the first that is shown wins, wherever it stands in the
// view. They are compared exactly with object names, not with labels. Sends just the Down;
// LetGoOfKeys sends the Up. An empty handle means none was shown.
engine::Handle<engine::GameObject> TerminalFrontEnd::PressDown(const std::vector<std::string>& controls) {
    for (const std::string& name : controls)
        for (const auto& control : view_.pressables) {
            engine::GameObject* object = control.object.Get();
            if (!object || object->name() != name) continue;
            engine::ui::Pointer::Down(*object);
            return object->GetHandle();
        }
    return {};
}

// The same search as PressDown, but with a full click through Press. If none of the names is
// shown, the key does nothing.
void TerminalFrontEnd::PressNamed(const std::vector<std::string>& controls) {
    for (const std::string& name : controls)
        for (const auto& control : view_.pressables)
            if (engine::GameObject* object = control.object.Get(); object && object->name() == name) {
                Press(*object);
                return;
            }
}

void TerminalFrontEnd::LetGoOfKeys() {
    const double now = Unscaled();
    for (auto it = heldKeys_.begin(); it != heldKeys_.end();) {
        // kHoldSeconds has to outlast the gap between two repeats, or a key kept down would let go
        // and press again in between.
        if (now - it->second.lastSeen < kHoldSeconds) {
            ++it;
            continue;
        }
        if (engine::GameObject* control = it->second.control.Get()) engine::ui::Pointer::Up(*control);
        // Undoes the SetKey of HoldKey even when the control is gone, so the game does not see the
        // key as held forever.
        if (it->second.engineKey) engine::Input::SetKey(*it->second.engineKey, false);
        it = heldKeys_.erase(it);
    }
}

void TerminalFrontEnd::ShowTypedLine() {
    if (style_ != TerminalStyle::Ansi) return;
    // Returns to the start of the row and clears it, so a line that got shorter leaves no old
    // letters behind. With nothing typed the row just stays empty.
    out_ << "\r\x1b[K";
    if (!typed_.empty()) out_ << "> " << typed_;
    out_ << std::flush;
}

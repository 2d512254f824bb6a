/** @file terminal_front_end.h The terminal front end: draws the UI, presses what is typed. */
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/component.h"
#include "engine/input.h"
#include "ui/terminal/rich_text_renderer.h"
#include "ui/terminal/terminal_key_map.h"
#include "ui/terminal/terminal_keys.h"
#include "ui/terminal/terminal_layout.h"
#include "ui/terminal/ui_tree_view.h"

/// Reads lines on a thread of its own into a locked inbox, so a waiting read never holds up a
/// frame. At most one line is handled per frame, after the frame is drawn, so each line acts on
/// what the player saw (and the game sees it from the next frame):
///   a number or a control's name (its label or object name, any letter case) presses it;
///   "back" does what a player means by back (`TerminalBackKey`: a button of the top view, else
///   the game's back key); "quit" ends the game, as does the end of the input;
///   "pause" and "resume" (in lower case: other forms name controls) send the game to the
///   background and bring it back;
///   "hold N" presses a control (number or name) down and "release N" lets it go (a pedal),
///   "release" alone lets go of every held control;
///   "tap" touches the screen for one frame; a press reads as a touch held during the next
///   frame too, so the game's any-key input sees it;
///   "wait SECONDS" handles no further line for that long (at most `kLongestWait`; a "quit"
///   typed at the terminal meanwhile ends the game at once) and "wait for NAME" until a control
///   or a section of that name is drawn (at most `kMaxWaitSeconds`), both in unscaled engine time
///   (in lockstep, frames spent waiting for a name also take their length in real time while
///   work off the main thread is pending, so a load on a worker or a server's answer keeps up);
///   "scroll NAME up|down [N]" moves a scroll view or list N rows (a page when left out);
///   "scroll" and "scroll up" page through a view too tall for the terminal;
///   the input lines of `InputLine` hold keys, touch the screen and tilt the device;
///   "touch ID on NAME" puts finger ID down at the centre of the named control and prints
///   "finger ID at X Y" (`touch ID X Y` and `untouch ID` then move and lift it);
///   "drag NAME to NAME" presses the first control, holds it for `kDragHoldSeconds` of game
///   time, moves the pointer onto the second (entering it), drops there and lets go, over the
///   frames this takes; lines after it wait until it is done;
///   anything else prints a one-line hint.
/// A changed view prints at most once per `kRedrawSeconds` of unscaled engine time; a change of
/// sections or pressable controls, and the view after a handled line, print at once, and a view
/// held back is printed when its time comes or before the game ends. On a terminal each print
/// redraws the screen in place; a file or a pipe gets every view one after the other.
/// The texts' markup is rendered for the output (`TerminalStyle`); names are matched without it.
/// With keys (a terminal in raw mode) the keys of the top view's `KeyMap` act while a driving
/// screen or a start minigame is on top: a held key holds its control (found by object name)
/// and its engine key from the press until no repeat of it has come for `kHoldSeconds` of
/// unscaled engine time, since a terminal tells no release; the terminal's auto-repeat, which
/// starts within that time, keeps a held key down. The view then ends with its keys line.
/// Elsewhere, and after a ':' on a driving screen, characters build a line, shown as it is typed,
/// that Enter sends as above; Escape is "back" everywhere; Ctrl-D on an empty line ends the
/// input; other keys are dropped.
/// Given the terminal's size (`SetTerminalSize`), a view is laid out to fit it (`TerminalLayout`).
/// While something covers the screens and nothing can be pressed (a loading overlay), presses and
/// "back" wait (up to `kMaxWaitSeconds` of real time), so a file of actions plays the same way
/// however long a load takes.
class TerminalFrontEnd : public engine::Component {
public:
    static constexpr double kMaxWaitSeconds = 30;
    /// The longest "wait SECONDS".
    static constexpr double kLongestWait = 600;
    static constexpr double kRedrawSeconds = 0.25;
    /// The finger that presses and taps touch the screen with.
    static constexpr int kTapFinger = 9;
    /// A tap's hold: long enough for one lane change, and to reach the first repeat of a held key.
    static constexpr double kHoldSeconds = 0.5;
    static constexpr const char* kHint =
        "Type a number or a button's name to press it, hold NAME and release [NAME] to keep it down, tap, "
        "wait SECONDS, wait for NAME, scroll NAME up|down [N], type NAME TEXT into a text field, set NAME VALUE "
        "(a slider) or set NAME X Y (a box slider), touch ID on NAME, drag NAME to NAME, back for the back key, "
        "pause or resume, quit to leave.";
    /// How long a drag line holds its first control down before it moves: longer than a list
    /// item's hold to lift it.
    static constexpr double kDragHoldSeconds = 0.3;

    /// Adds the front end to the running engine, in the persistent scene.
    /// With `keysFrom`, keys are read from that file descriptor (a terminal in raw mode) in place
    /// of lines from `in`; a negative one reads nothing, and only `TypeKeys` types.
    static TerminalFrontEnd& Install(std::istream& in, std::ostream& out, TerminalStyle style = TerminalStyle::Plain,
                                     std::optional<int> keysFrom = std::nullopt);

    TerminalFrontEnd(std::istream& in, std::ostream& out, TerminalStyle style = TerminalStyle::Plain,
                     std::optional<int> keysFrom = std::nullopt)
        : in_(in), out_(out), style_(style), keysFrom_(keysFrom) {}

    /// A line as if typed.
    void Enqueue(std::string line) { lines_.push_back(std::move(line)); }
    /// Bytes as if read from the terminal, handled after the next frame is drawn (with keys only).
    void TypeKeys(std::string bytes);
    bool ReadsKeys() const { return keysFrom_.has_value(); }
    /// Keys act on the view drawn last (a driving screen or a start minigame is on top), and no
    /// line is being typed.
    bool Driving() const;
    /// The line being typed.
    const std::string& TypedLine() const { return typed_; }
    /// Lines received and not handled yet.
    std::size_t PendingLines() const { return lines_.size(); }
    /// The input has ended and every line of it has been handled.
    bool InputFinished() const { return inputEnded_ && lines_.empty() && !tapped_; }
    /// What was drawn last.
    const UiTreeView& LastView() const { return view_; }
    /// Each frame that has no line to handle waits for the next line to arrive (or the input to
    /// end): a file of actions then acts on the same frames in every run, as under `--frames`.
    void SetLockstep(bool lockstep) { lockstep_ = lockstep; }
    /// Whether work off the main thread (a worker, a server's answer) is pending; without it a
    /// wait in lockstep never takes real time.
    void SetOffThreadWork(std::function<bool()> pending) { offThreadWork_ = std::move(pending); }
    /// The terminal's size, read before each print; without it (a pipe, a file) every line of a
    /// view is printed as it is.
    void SetTerminalSize(std::function<TerminalSize()> size) { terminalSize_ = std::move(size); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    struct Inbox {
        std::mutex lock;
        std::condition_variable arrived;
        std::deque<std::optional<std::string>> lines;  // none: the input ended; with keys, bytes
    };
    struct HeldKey {
        engine::Handle<engine::GameObject> control;
        std::optional<engine::KeyCode> engineKey;
        double lastSeen = 0;
    };
    void StartReading();
    void StartReadingKeys(int fd);
    void HandleKeys();
    /// Puts the pointer down on the first of `controls` the view shows; none when it shows none.
    engine::Handle<engine::GameObject> PressDown(const std::vector<std::string>& controls);
    void Drive(const TerminalKey& key);
    void Type(const TerminalKey& key);
    void HoldKey(const KeyBinding& binding);
    /// Presses the first of the controls shown, as a finger would.
    void PressNamed(const std::vector<std::string>& controls);
    void Press(engine::GameObject& target);
    /// "type NAME TEXT": the text typed into the field named by the line's longest beginning,
    /// raising its change, then its end of editing.
    void Type(const std::string& rest);
    /// "set NAME VALUE" or "set NAME X Y": moves the named slider or box slider as a drag would.
    void Set(const std::string& rest);
    /// A button of the top view, or the game's back key.
    void Back();
    /// A back line on a race whose Pause is not offered yet (its first frames) waits for it, and is
    /// dropped when another view comes first or the wait runs out: true while it waits.
    bool BackWaitsForPause();
    /// Up to three labels of the controls shown that are nearest to a typed name, comma-separated.
    std::string NearestNames(const std::string& typed) const;
    /// "scroll" and "scroll up": the view's next or last page.
    void PageView(bool down);
    /// Lets go of the keys whose repeats have stopped.
    void LetGoOfKeys();
    void ShowTypedLine();
    /// What a pedal (a control that acts while it is held) pressed by a line lets go of.
    void LetGoOfPressedPedal();
    void TakeInbox(bool waitForOne);
    void Draw(const UiTreeView& view, bool atOnce);
    void Print(const UiTreeView& view);
    /// A touch at the point during the next frame.
    void TouchOnce(float x, float y);
    /// True while a wait line holds the lines after it back.
    bool Waiting();
    void End();
    /// False when the line must wait for the screen.
    bool Handle(const std::string& line);
    void Hint(const std::string& text);
    /// "scroll NAME up|down [N]": moves a scroll view of the screen by N rows (a page by default).
    void Scroll(const std::string& line);
    /// The pressable control of that number or name on the screen drawn last.
    engine::GameObject* Find(const std::string& which) const;
    /// "touch ID on NAME"; false when the line is not of that form.
    bool TouchOn(const std::string& line);
    /// "drag NAME to NAME"; false when the line is not of that form.
    bool StartDrag(const std::string& line);
    /// The drag line's next step, when one is under way.
    void StepDrag();
    /// The one line told for a name that is no control here.
    void NoControl(const std::string& line, const std::string& name);
    /// The control named or numbered so, a button of the immediate-mode pass among them.
    const PressableControl* FindControl(const std::string& which) const;

    std::istream& in_;
    std::ostream& out_;
    TerminalStyle style_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::thread reader_;
    std::shared_ptr<std::atomic<bool>> readerDone_ = std::make_shared<std::atomic<bool>>(false);
    std::deque<std::string> lines_;
    bool inputEnded_ = false;
    bool lockstep_ = false;
    std::function<bool()> offThreadWork_;
    bool drawnOnce_ = false;
    bool handledLine_ = false;
    double waitingSince_ = -1;
    /// The last line's hint, kept under a view drawn in place until the next line.
    std::string shownHint_;
    std::string backWaitTop_;  ///< the race view a back line waits on for its Pause
    double backWaitSince_ = -1;
    double printedAt_ = 0;
    std::string printed_;           // the text printed last
    std::string printedStructure_;  // its sections and pressable controls
    double waitUntil_ = -1;         // "wait SECONDS": unscaled time it ends
    std::string waitFor_;           // "wait for NAME": the name, any letter case
    double waitForSince_ = -1;
    std::int64_t touchedFrame_ = -1;  // the frame after which the press's touch is lifted
    UiTreeView view_;
    std::map<std::string, engine::Handle<engine::GameObject>> held_;
    std::optional<int> keysFrom_;
    std::string keyBytes_;  // read, not yet handled
    std::string typed_;
    std::map<std::string, HeldKey> heldKeys_;  // by the key's name, so two keys hold one control apart
    KeyMap keyMap_;                            // of the view drawn last
    std::function<TerminalSize()> terminalSize_;
    TerminalSize size_;
    int viewLine_ = -1;        // the first line of a view too tall for the terminal; -1: its top section's
    int firstShown_ = 0;       // the first line printed last
    std::string viewTop_;      // whose lines `viewLine_` counts
    bool redraw_ = false;      // print the view even if it did not change
    engine::Handle<engine::GameObject> pressedPedal_;
    std::int64_t pedalFrame_ = -1;  // the frame after which it lets go
    engine::Handle<engine::GameObject> tapped_;  // clicked in the frame its touch is seen
    struct DragLine {
        engine::Handle<engine::GameObject> from, to;
        double pressedAt = 0;  // game time
        bool moved = false;
        bool upward = false;  // onto lies before from in their list
    };
    std::optional<DragLine> drag_;
};

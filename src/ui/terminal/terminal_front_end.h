/** @file terminal_front_end.h The terminal front end: draws the UI, presses what is typed. */
#pragma once

#include <atomic>
#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/component.h"
#include "ui/terminal/rich_text_renderer.h"
#include "ui/terminal/ui_tree_view.h"

/// Reads lines on a thread of its own, handed to the main loop through the main-thread queue, so
/// a waiting read never holds up a frame. At most one line is handled per frame, after the frame
/// is drawn, so each line acts on what the player saw:
///   a number or a control's name (its label or object name, any letter case) presses it;
///   "back" taps the back key; "quit" ends the game, as does the end of the input;
///   "pause" and "resume" send the game to the background and bring it back;
///   "hold N" presses a control down and "release N" lets it go (a pedal);
///   the input lines of `InputLine` hold keys, touch the screen and tilt the device;
///   anything else prints a one-line hint.
/// The texts' markup is rendered for the output (`TerminalStyle`); names are matched without it.
/// While something covers the screens and nothing can be pressed (a loading overlay), presses and
/// "back" wait (up to `kMaxWaitSeconds` of real time), so a file of actions plays the same way
/// however long a load takes.
class TerminalFrontEnd : public engine::Component {
public:
    static constexpr double kMaxWaitSeconds = 30;
    static constexpr const char* kHint =
        "Type a number or a button's name to press it, back for the back key, pause or resume, quit to leave.";

    /// Adds the front end to the running engine, in the persistent scene.
    static TerminalFrontEnd& Install(std::istream& in, std::ostream& out, TerminalStyle style = TerminalStyle::Plain);

    TerminalFrontEnd(std::istream& in, std::ostream& out, TerminalStyle style = TerminalStyle::Plain)
        : in_(in), out_(out), style_(style) {}

    /// A line as if typed.
    void Enqueue(std::string line) { lines_.push_back(std::move(line)); }
    /// Lines received and not handled yet.
    std::size_t PendingLines() const { return lines_.size(); }
    /// The input has ended and every line of it has been handled.
    bool InputFinished() const { return inputEnded_ && lines_.empty(); }
    /// What was drawn last.
    const UiTreeView& LastView() const { return view_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Inbox {
        std::deque<std::optional<std::string>> lines;  // none: the input ended
    };
    void StartReading();
    void TakeInbox();
    /// False when the line must wait for the screen.
    bool Handle(const std::string& line);
    void Hint(const std::string& text);
    /// The pressable control of that number or name on the screen drawn last.
    engine::GameObject* Find(const std::string& which) const;

    std::istream& in_;
    std::ostream& out_;
    TerminalStyle style_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::thread reader_;
    std::shared_ptr<std::atomic<bool>> readerDone_ = std::make_shared<std::atomic<bool>>(false);
    std::deque<std::string> lines_;
    bool inputEnded_ = false;
    bool drawnOnce_ = false;
    double waitingSince_ = -1;
    UiTreeView view_;
    std::map<std::string, engine::Handle<engine::GameObject>> held_;
};

/** @file terminal_front_end.cpp Drawing on change, reading lines, pressing controls. */
#include "ui/terminal/terminal_front_end.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <istream>
#include <ostream>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "ui/terminal/input_line.h"

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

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
    for (std::string_view kind : {"[screen] ", "[dialog] ", "[overlay] "})
        if (rest.starts_with(kind)) return std::string(rest.substr(kind.size()));
    return {};
}

/// What of a view must be seen at once: its sections and the controls that can be pressed.
std::string Structure(const UiTreeView& view) {
    std::string structure;
    std::size_t start = 0;
    while (start < view.text.size()) {
        std::size_t end = view.text.find('\n', start);
        if (end == std::string::npos) end = view.text.size();
        const std::string line = view.text.substr(start, end - start);
        if (!SectionTitle(line).empty()) structure += line + '\n';
        start = end + 1;
    }
    for (const auto& control : view.pressables) structure += "#" + control.label + '\n';
    return structure;
}

double Unscaled() { return engine::Time::UnscaledTime(); }

}  // namespace

TerminalFrontEnd& TerminalFrontEnd::Install(std::istream& in, std::ostream& out, TerminalStyle style) {
    auto& engine = engine::Engine::Current();
    auto& object = engine.CreateObject("TerminalFrontEnd");
    engine.DontDestroyOnLoad(object);
    return object.AddComponent<TerminalFrontEnd>(in, out, style);
}

void TerminalFrontEnd::Awake() {
    out_ << kHint << '\n' << InputLine::kHint << '\n' << std::flush;
    StartReading();
}

void TerminalFrontEnd::StartReading() {
    std::weak_ptr<Inbox> inbox = inbox_;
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
    if (readerDone_->load()) {
        reader_.join();
    } else {
        reader_.detach();
    }
}

void TerminalFrontEnd::TakeInbox(bool waitForOne) {
    std::unique_lock guard(inbox_->lock);
    if (waitForOne) inbox_->arrived.wait(guard, [this] { return !inbox_->lines.empty(); });
    while (!inbox_->lines.empty()) {
        auto line = std::move(inbox_->lines.front());
        inbox_->lines.pop_front();
        if (line) {
            lines_.push_back(std::move(*line));
        } else {
            inputEnded_ = true;
        }
    }
}

void TerminalFrontEnd::LateUpdate() {
    if (touchedFrame_ >= 0 && engine::Time::FrameCount() >= touchedFrame_) {
        engine::Input::RemoveTouch(kTapFinger);
        touchedFrame_ = -1;
    }
    const bool held = (waitUntil_ >= 0 && Unscaled() < waitUntil_) || !waitFor_.empty();
    TakeInbox(lockstep_ && !held && lines_.empty() && !inputEnded_);
    UiTreeView view = UiTreeView::Capture();
    Draw(view, handledLine_);
    handledLine_ = false;
    view_ = std::move(view);

    if (Waiting()) return;
    if (!lines_.empty()) {
        if (Handle(lines_.front())) {
            lines_.pop_front();
            waitingSince_ = -1;
            handledLine_ = true;
        }
    } else if (inputEnded_) {
        End();
    }
}

void TerminalFrontEnd::Draw(const UiTreeView& view, bool atOnce) {
    if (drawnOnce_ && view.text == printed_) return;
    const std::string structure = Structure(view);
    if (!drawnOnce_ || atOnce || structure != printedStructure_ || Unscaled() - printedAt_ >= kRedrawSeconds)
        Print(view);
}

void TerminalFrontEnd::Print(const UiTreeView& view) {
    if (style_ == TerminalStyle::Ansi) out_ << kRedrawInPlace;
    out_ << kRule << '\n' << RichTextRenderer::Render(view.text, style_) << std::flush;
    drawnOnce_ = true;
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
    if (drawnOnce_ && view_.text != printed_) Print(view_);
}

void TerminalFrontEnd::TouchOnce(float x, float y) {
    engine::Input::SetTouch(kTapFinger, x, y);
    // Set after this frame's updates, so the next frame sees it and the one after does not.
    touchedFrame_ = engine::Time::FrameCount() + 1;
}

bool TerminalFrontEnd::Waiting() {
    if (waitUntil_ >= 0) {
        if (Unscaled() < waitUntil_) return true;
        waitUntil_ = -1;
    }
    if (waitFor_.empty()) return false;
    bool found = Find(waitFor_) != nullptr;
    std::size_t start = 0;
    const std::string& text = view_.text;
    while (!found && start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::string title = SectionTitle(line);
        if (!title.empty()) found = Lower(title) == waitFor_;
        start = end + 1;
    }
    if (found) {
        waitFor_.clear();
        return false;
    }
    // What is waited for may come from a worker (a load), which keeps its own pace however fast
    // the frames go: in lockstep the wait lets the frames take their length in real time.
    if (lockstep_) std::this_thread::sleep_for(std::chrono::duration<double>(engine::Time::UnscaledDeltaTime()));
    if (Unscaled() - waitForSince_ >= kMaxWaitSeconds) {
        Hint("Nothing called \"" + waitFor_ + "\" came in " + std::to_string(int(kMaxWaitSeconds)) + " seconds.");
        waitFor_.clear();
        return false;
    }
    return true;
}

void TerminalFrontEnd::Hint(const std::string& text) {
    out_ << text << '\n' << std::flush;
}

bool TerminalFrontEnd::Handle(const std::string& raw) {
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
        if (Lower(rest).starts_with("for ") && !Trim(rest.substr(4)).empty()) {
            waitFor_ = Lower(Trim(rest.substr(4)));
            waitForSince_ = Unscaled();
            return true;
        }
        double seconds = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
        if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size() || !(seconds >= 0)) {
            Hint("Unknown \"" + line + "\": a wait line is: wait SECONDS or wait for NAME.");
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
    if (line == "resume") {
        engine::Engine::Current().SendApplicationPause(false);
        engine::Engine::Current().SendApplicationFocus(true);
        return true;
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
    const bool hold = command.rfind("hold ", 0) == 0, release = command.rfind("release ", 0) == 0;
    const std::string which = hold ? Trim(line.substr(5)) : release ? Trim(line.substr(8)) : line;
    if (release) {
        auto it = held_.find(Lower(which));
        if (it != held_.end()) {
            engine::Handle<engine::GameObject> target = it->second;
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
        waiting = now - waitingSince_ < kMaxWaitSeconds;
    }
    if (command == "back") {
        if (waiting) return false;
        engine::Input::Tap(engine::KeyCode::Escape);
        return true;
    }
    if (line.empty()) {
        Hint(kHint);
        return true;
    }
    if (waiting) return false;

    engine::GameObject* target = Find(which);
    if (!target) {
        const std::string choices = view_.pressables.empty()
                                        ? "nothing to press here"
                                        : "1 to " + std::to_string(view_.pressables.size());
        Hint("Unknown \"" + line + "\" (" + choices + "). " + kHint);
        return true;
    }
    const engine::ui::Vector2 at = engine::ui::RectOf(*target).center();
    if (hold) {
        engine::ui::Pointer::Down(*target);
        held_[Lower(which)] = target->GetHandle();
        return true;
    }
    engine::ui::Pointer::Tap(*target);
    TouchOnce(at.x, at.y);
    return true;
}

engine::GameObject* TerminalFrontEnd::Find(const std::string& which) const {
    const PressableControl* chosen = nullptr;
    int number = 0;
    auto [end, ec] = std::from_chars(which.data(), which.data() + which.size(), number);
    if (ec == std::errc() && end == which.data() + which.size()) {
        if (number >= 1 && static_cast<std::size_t>(number) <= view_.pressables.size())
            chosen = &view_.pressables[static_cast<std::size_t>(number) - 1];
    } else {
        const std::string name = Lower(which);
        for (const auto& control : view_.pressables) {
            engine::GameObject* object = control.object.Get();
            if (Lower(RichTextRenderer::Render(control.label, TerminalStyle::Plain)) == name ||
                (object && Lower(object->name()) == name)) {
                chosen = &control;
                break;
            }
        }
    }
    return chosen ? chosen->object.Get() : nullptr;
}

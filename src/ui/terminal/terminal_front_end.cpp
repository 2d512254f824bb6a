/** @file terminal_front_end.cpp Drawing on change, reading lines, pressing controls. */
#include "ui/terminal/terminal_front_end.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <istream>
#include <ostream>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/main_thread_queue.h"
#include "engine/time.h"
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
        std::string line;
        while (std::getline(in, line))
            engine::MainThreadQueue::Post([inbox, line] {
                if (auto box = inbox.lock()) box->lines.emplace_back(line);
            });
        done->store(true);
        engine::MainThreadQueue::Post([inbox] {
            if (auto box = inbox.lock()) box->lines.emplace_back(std::nullopt);
        });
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

void TerminalFrontEnd::TakeInbox() {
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
    TakeInbox();
    UiTreeView view = UiTreeView::Capture();
    if (!drawnOnce_ || view.text != view_.text) {
        out_ << kRule << '\n' << RichTextRenderer::Render(view.text, style_) << std::flush;
        drawnOnce_ = true;
    }
    view_ = std::move(view);

    if (!lines_.empty()) {
        if (Handle(lines_.front())) {
            lines_.pop_front();
            waitingSince_ = -1;
        }
    } else if (inputEnded_) {
        engine::Engine::Current().Quit();
    }
}

void TerminalFrontEnd::Hint(const std::string& text) {
    out_ << text << '\n' << std::flush;
}

bool TerminalFrontEnd::Handle(const std::string& raw) {
    const std::string line = Trim(raw);
    const std::string command = Lower(line);
    if (command == "quit") {
        engine::Engine::Current().Quit();
        return true;
    }
    // The game going to the background and coming back, as a phone tells it.
    if (command == "pause") {
        engine::Engine::Current().SendApplicationFocus(false);
        engine::Engine::Current().SendApplicationPause(true);
        return true;
    }
    if (command == "resume") {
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
    if (hold) {
        engine::ui::Pointer::Down(*target);
        held_[Lower(which)] = target->GetHandle();
        return true;
    }
    engine::ui::Pointer::Tap(*target);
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

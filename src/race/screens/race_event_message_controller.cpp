/** @file race_event_message_controller.cpp Queuing race messages and showing them line by line. */
#include "race/screens/race_event_message_controller.h"

#include <cstdio>
#include <set>

#include "core/composite_format.h"
#include "core/console.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/color_utility.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_formatters.h"
#include "ui/widgets/animation_controller.h"

// Queues race messages and plays them on two text lines, one for big messages and one for small.
// ShowMessage turns a type and its parameters into a format with flags and puts it in one of the
// queues. Awake starts one Display routine per line, and each empties its own queue, so a big and
// a small message can show at the same time. A message that arrives during another may extend it,
// replace its text in place or end it early.
std::string RaceEventMessageController::HexRGBA(const engine::ui::Color& color) {
    const engine::Color32 c = engine::ui::ToColor32(color);
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

RaceEventMessageController::MessageInfo RaceEventMessageController::MakeMessage(
    RaceEventMessageType type, std::vector<std::string> parameters) const {
    // Each case builds the new value completely, taking the parameters out of `m`, before it is
    // assigned back to `m`.
    MessageInfo m;
    m.Parameters = std::move(parameters);
    switch (type) {
        case RaceEventMessageType::Simple:
            m = {"{0}", std::move(m.Parameters), true, false, false};
            break;
        case RaceEventMessageType::Instant:
            m = {"{0}", std::move(m.Parameters), true, false, true};
            break;
        // Money puts a plus before its coloured second parameter and Counter shows it bare:
        // "Drift" and "50" read "Drift +50" or "Drift 50". Their formats therefore differ, and
        // neither can update the other in Display.
        case RaceEventMessageType::Money:
            m = {"{0} <color=#" + HexRGBA(MoneyColor) + ">+{1}</color>", std::move(m.Parameters), false, true, false};
            break;
        case RaceEventMessageType::Counter:
            m = {"{0} <color=#" + HexRGBA(MoneyColor) + ">{1}</color>", std::move(m.Parameters), false, true, false};
            break;
        default:
            m = {"{0}", std::move(m.Parameters), false, false, false};
            break;
    }
    return m;
}

void RaceEventMessageController::ShowMessage(RaceEventMessageType type, std::vector<std::string> parameters) {
    MessageInfo m = MakeMessage(type, std::move(parameters));
    (m.IsBig ? queueBig_ : queueSmall_).push_back(std::move(m));
}

std::string RaceEventMessageController::TextOf(const MessageInfo& message) {
    if (auto text = CompositeFormat(message.Format, message.Parameters)) return engine::ui::ToUpperText(*text);
    // Shared by all controllers, so a format that cannot be filled is reported once and not on
    // each later use.
    static std::set<std::string> logged;
    if (logged.insert(message.Format).second)
        Console::Warning("(RaceEventMessageController) parameters do not fill \"" + message.Format + "\"; shown as it is");
    return engine::ui::ToUpperText(message.Format);
}

void RaceEventMessageController::Awake() {
    engine::GameObject* holder = MessageHolder.Get();
    if (!holder) holder = &gameObject();
    // The holder's first child is the small line and its second the big one. A missing child gives
    // an empty handle; Display then still empties the queue but draws nothing.
    const auto lines = holder->children();
    auto take = [](engine::GameObject* object) {
        engine::Handle<engine::ui::Text> text;
        if (!object) return text;
        if (auto* t = object->GetComponent<engine::ui::Text>()) {
            t->text.clear();
            object->transform().localScale = {0, 0, 0};
            text = t->GetHandle<engine::ui::Text>();
        }
        return text;
    };
    messageText_ = take(lines.size() > 0 ? lines[0] : nullptr);
    messageTextBig_ = take(lines.size() > 1 ? lines[1] : nullptr);
    StartRoutine(Display(messageTextBig_, &queueBig_));
    StartRoutine(Display(messageText_, &queueSmall_));
}

namespace {

// Animation 0 brings the line in and 1 takes it out.
engine::Routine Play(engine::Handle<engine::ui::Text> line, int animation) {
    AnimationController* animator = line ? line->gameObject().GetComponent<AnimationController>() : nullptr;
    if (animator) {
        co_yield animator->Animate(animation, 0, 1);
    } else if (line) {
        // Without animations a line simply shows or hides.
        line->gameObject().transform().localScale = animation == 0 ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0};
    }
}

}  // namespace

engine::Routine RaceEventMessageController::Display(engine::Handle<engine::ui::Text> line,
                                                    std::deque<MessageInfo>* queue) {
    for (;;) {
        while (queue->empty()) co_yield nullptr;
        // Copied, because the pop below destroys the queue's own entry.
        MessageInfo current = queue->front();
        const std::string shown = TextOf(current);
        // An instant message lives about one frame, the others for `MessageLifetime`. The time
        // starts after the line has been brought in.
        const float lifetime = current.IsInstant ? engine::Time::DeltaTime() : MessageLifetime;
        queue->pop_front();
        if (line) line->text = shown;
        co_yield Play(line, 0);

        float elapsed = 0;
        while (elapsed < lifetime) {
            elapsed += engine::Time::DeltaTime();
            if (!queue->empty()) {
                const MessageInfo& next = queue->front();
                const std::string nextText = TextOf(next);
                // A repeat of the shown text is swallowed and restarts the time, so the line stays
                // up instead of playing again.
                if (nextText == shown) {
                    queue->pop_front();
                    elapsed = 0;
                } else if (current.AllowUpdate && next.Format == current.Format) {
                    // The same format with new values changes the line in place: "+10" becomes
                    // "+20" without a new animation, and the time restarts. The copy has to come
                    // before the pop, since `next` refers into the queue.
                    current = next;
                    queue->pop_front();
                    elapsed = 0;
                    if (line) line->text = nextText;
                } else {
                    // A different message ends this one early and stays queued, so the outer loop
                    // shows it after the line has gone.
                    break;
                }
            }
            co_yield nullptr;
        }
        co_yield Play(line, 1);
        // Cleared after the closing animation, so the text stays readable while the line leaves.
        if (line) line->text.clear();
    }
}

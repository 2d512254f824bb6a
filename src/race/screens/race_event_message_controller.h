/** @file race_event_message_controller.h The two lines of race messages over the race. */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/geometry.h"
#include "race/screens/race_event_message_type.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

/// A big line and a small line, each fed by its own queue (first in, first out) and shown by its
/// own routine: a message appears, holds for `MessageLifetime`, may be prolonged by a repeat or
/// (small line) rewritten in place by one of the same format, and goes.
class RaceEventMessageController : public engine::Component {
public:
    struct MessageInfo {
        std::string Format;
        std::vector<std::string> Parameters;
        bool IsBig = false;
        bool AllowUpdate = false;
        bool IsInstant = false;
    };

    /// Child 0: the small line's text, child 1: the big line's.
    engine::Handle<engine::GameObject> MessageHolder;
    float MessageLifetime = 3;
    engine::ui::Color MoneyColor{1, 0.8f, 0.2f, 1};

    /// Queues the message; its line's routine shows it from the next frame it looks.
    void ShowMessage(RaceEventMessageType type, std::vector<std::string> parameters);
    /// The format and flags of a message kind, the colour taken now.
    MessageInfo MakeMessage(RaceEventMessageType type, std::vector<std::string> parameters) const;
    /// The shown text of a message: filled and in upper case; the bare format (logged once) when
    /// the parameters do not fill it.
    static std::string TextOf(const MessageInfo& message);
    /// The colour as eight upper-case hexadecimal digits RRGGBBAA.
    static std::string HexRGBA(const engine::ui::Color& color);

    const std::deque<MessageInfo>& queueBig() const { return queueBig_; }
    const std::deque<MessageInfo>& queueSmall() const { return queueSmall_; }

protected:
    void Awake() override;

private:
    engine::Routine Display(engine::Handle<engine::ui::Text> line, std::deque<MessageInfo>* queue);

    engine::Handle<engine::ui::Text> messageText_;
    engine::Handle<engine::ui::Text> messageTextBig_;
    std::deque<MessageInfo> queueBig_;
    std::deque<MessageInfo> queueSmall_;
};

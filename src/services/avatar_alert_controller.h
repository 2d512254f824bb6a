/** @file avatar_alert_controller.h "Alerts/AvatarAlert": a notice with one text; nothing in the game opens it. */
#pragma once

#include "engine/handle.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class Text;
}

class AvatarAlertController : public DialogController {
public:
    engine::Handle<engine::ui::Text> text;
};

/** @file plain_alert.h An alert that says what happened and why, with Close. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "ui/dialog_controller.h"

/// Closes its dialog with false on the back key, unless a dialog opened after it over the same
/// parent takes the key.
class BackKeyClose : public engine::Component {
protected:
    void Update() override;
};

namespace PlainAlert {

/// The title, the line and Close (closing with false, as the back key does) on a dialog that has
/// its controller.
void Body(engine::GameObject& root, const std::string& title, const std::string& line);

/// A whole alert template: its controller, then the body.
template <typename Controller = DialogController>
Controller& Build(engine::GameObject& root, const std::string& title, const std::string& line) {
    root.AddComponent<engine::ui::RectTransform>();
    Controller& controller = root.AddComponent<Controller>();
    Body(root, title, line);
    return controller;
}

}  // namespace PlainAlert

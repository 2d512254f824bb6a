/** @file plain_alert.cpp The body of the plain alerts. */
#include "ui/plain_alert.h"

#include "engine/input.h"
#include "ui/dialog_close_controller.h"
#include "ui/shell_builder.h"

// Builds the body of an alert and closes it on Escape or on the Close button, both by passing
// false to the DialogCloseController on the root.
void BackKeyClose::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    engine::GameObject& self = gameObject();
    if (engine::GameObject* parent = self.parent()) {
        bool after = false;
        for (engine::GameObject* sibling : parent->children()) {
            if (sibling == &self) {
                after = true;
                continue;
            }
            // Only children listed after this one count: of two open alerts the later closes and
            // the earlier returns here. Inactive siblings and those without a DialogController do
            // not block.
            if (after && sibling->activeInHierarchy() && sibling->GetComponent<DialogController>()) return;
        }
    }
    if (auto* closer = self.GetComponent<DialogCloseController>()) closer->Close(false);
}

namespace PlainAlert {

void Body(engine::GameObject& root, const std::string& title, const std::string& line) {
    auto& closer = root.AddComponent<DialogCloseController>();
    root.AddComponent<BackKeyClose>();
    engine::ui::AddBlocker(root);
    engine::ui::AddLabel(root, "Title", title);
    engine::ui::AddLabel(root, "Message", line);
    // The click does nothing once the closer behind the handle is gone.
    ShellBuilder::Button(root, "Close", "close", [handle = closer.GetHandle<DialogCloseController>()] {
        if (handle) handle->Close(false);
    });
}

}  // namespace PlainAlert

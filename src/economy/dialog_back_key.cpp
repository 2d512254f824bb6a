/** @file dialog_back_key.cpp Which dialog the back key belongs to. */
#include "economy/dialog_back_key.h"

#include <cstdint>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "ui/dialog_controller.h"

namespace DialogBackKey {
namespace {

// One press closes one dialog, whichever order the dialogs are updated in.
std::int64_t usedInFrame = -1;

// Searches the object and then its descendants, depth first. An inactive object or one pending
// destruction ends its whole branch, so a dialog on its way out does not keep the key from the
// others.
bool HoldsDialog(const engine::GameObject& object) {
    if (!object.activeInHierarchy() || object.IsPendingDestroy()) return false;
    if (const auto* dialog = object.GetComponent<DialogController>(); dialog && dialog->IsOpened()) return true;
    for (const engine::GameObject* child : object.children())
        if (HoldsDialog(*child)) return true;
    return false;
}

}  // namespace

// The dialog's own children are checked before its siblings, and a refusal leaves usedInFrame
// untouched, so another dialog can still take the same press.
bool Pressed(const DialogController& dialog) {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape) || usedInFrame == engine::Time::FrameCount()) return false;
    const engine::GameObject& self = dialog.gameObject();
    for (const engine::GameObject* child : self.children())
        if (HoldsDialog(*child)) return false;
    const engine::GameObject* parent = self.parent();
    if (!parent) {
        // Without a parent there are no siblings to compare with, so the press is claimed here.
        usedInFrame = engine::Time::FrameCount();
        return true;
    }
    // Only siblings after this one count: with children A, self, B, an open B refuses the press
    // and an open A does not.
    bool after = false;
    for (const engine::GameObject* sibling : parent->children()) {
        if (sibling == &self) {
            after = true;
        } else if (after && HoldsDialog(*sibling)) {
            return false;
        }
    }
    usedInFrame = engine::Time::FrameCount();
    return true;
}

}  // namespace DialogBackKey

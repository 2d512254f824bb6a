/** @file ads_notice_controller.cpp The back key on the ads alerts. */
#include "services/ads/ads_notice_controller.h"

#include "engine/game_object.h"
#include "engine/input.h"

// Without a parent the key closes the alert directly. Otherwise only children after this one
// count: in the order A, this, B, an opened B keeps the key from closing this alert, while an
// opened A does not.
void AdsNoticeController::Update() {
    if (!IsOpened() || !engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (const engine::GameObject* parent = gameObject().parent()) {
        bool after = false;
        for (const engine::GameObject* sibling : parent->children()) {
            if (sibling == &gameObject()) {
                after = true;
            } else if (after && sibling->activeInHierarchy() && !sibling->IsPendingDestroy()) {
                if (const auto* dialog = sibling->GetComponent<DialogController>(); dialog && dialog->IsOpened()) return;
            }
        }
    }
    Close(false);
}

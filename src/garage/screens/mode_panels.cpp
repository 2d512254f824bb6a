/** @file mode_panels.cpp Panel fades of the garage screens' two modes. */
#include "garage/screens/mode_panels.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"

namespace ModePanels {

namespace {

// Runs the switch between the two modes as routines that fade canvas groups and turn their presses
// on and off. ToShow and ToNormal each yield to Fade and go on when it ends, so their order of
// steps is what the player sees. Groups are held by handle and looked up again after a wait.
void Pressable(engine::Handle<engine::ui::CanvasGroup>& group, bool pressable) {
    if (auto* g = group.Get()) {
        g->interactable = pressable;
        g->blocksRaycasts = pressable;
    }
}

}  // namespace

engine::Routine Fade(engine::Handle<engine::ui::CanvasGroup> group, float from, float to, float seconds) {
    float t = 0;
    for (;;) {
        if (!group) co_return;
        const float ratio = std::clamp(t / seconds, 0.0f, 1.0f);
        // A fade from 1 to 0 over 0.5 seconds stands at 0.6 after 0.2 seconds. The clamp makes a
        // long last frame land exactly on `to`.
        group->alpha = from + (to - from) * ratio;
        if (ratio >= 1) break;
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    }
    co_yield nullptr;
}

engine::Routine ToShow(engine::Handle<engine::ui::CanvasGroup> normal, engine::Handle<engine::ui::CanvasGroup> show,
                       float seconds) {
    co_yield Fade(normal, 1, 0, seconds);
    Pressable(normal, false);
    // The panel has to be active before its fade starts.
    if (auto* s = show.Get()) s->gameObject().SetActive(true);
    co_yield Fade(show, 0, 1, seconds);
}

engine::Routine ToNormal(engine::Handle<engine::ui::CanvasGroup> normal, engine::Handle<engine::ui::CanvasGroup> show,
                         float seconds) {
    if (auto* s = show.Get()) s->gameObject().SetActive(false);
    co_yield nullptr;
    Pressable(normal, true);
    co_yield Fade(normal, 0, 1, seconds);
}

}  // namespace ModePanels

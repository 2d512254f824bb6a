/** @file mode_panels.h The switch between a garage screen's normal controls and its show mode. */
#pragma once

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"

namespace ModePanels {

/// The group's alpha from `from` to `to` over `seconds` of game time, a step each frame, then one
/// frame more; ends at once when the group is gone.
engine::Routine Fade(engine::Handle<engine::ui::CanvasGroup> group, float from, float to, float seconds);
/// The normal controls fade out and stop taking presses; the show-mode panel appears and fades in.
engine::Routine ToShow(engine::Handle<engine::ui::CanvasGroup> normal, engine::Handle<engine::ui::CanvasGroup> show,
                       float seconds);
/// Once the show-mode panel has faded out: it hides, and a frame later the normal controls take
/// presses again and fade in.
engine::Routine ToNormal(engine::Handle<engine::ui::CanvasGroup> normal, engine::Handle<engine::ui::CanvasGroup> show,
                         float seconds);

}  // namespace ModePanels

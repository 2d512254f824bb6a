/** @file ui_tree_view.h What the player sees of the UI, as text and pressable controls. */
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"

namespace engine {
class GameObject;
}

/// A control the player can press now, numbered from 1 in drawing order.
struct PressableControl {
    int number = 0;
    std::string label;
    engine::Handle<engine::GameObject> object;
};

/// One look at the UI: every canvas, its screens, dialogs and overlays in drawing order.
struct UiTreeView {
    std::string text;
    std::vector<PressableControl> pressables;
    /// Something drawn stops every touch to what lies under it (an overlay, a modal dialog).
    bool blocked = false;

    /// Reads the UI of the running engine. A section (screen, dialog or overlay) lists its text
    /// labels, bars and controls, then the sections opened over it. A section under an opaque
    /// full-screen graphic of a later one is not seen; under a translucent one it is seen but
    /// cannot be pressed.
    static UiTreeView Capture();
};

/** @file ui_tree_view.h What the player sees of the UI, as text and pressable controls. */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "ui/terminal/terminal_layout.h"

namespace engine {
class GameObject;
}

/// A control the player can press now, numbered from 1 in drawing order.
struct PressableControl {
    int number = 0;
    std::string label;
    engine::Handle<engine::GameObject> object;
    std::string objectName;
    std::string section;  ///< the header of its screen, dialog or overlay ("[dialog] Pause")
    /// A button of the immediate-mode pass, by its place in the last pass (no object then).
    std::optional<std::size_t> guiItem;
};

/// A scroll view or list seen on the screen, moved by rows.
struct ScrollList {
    std::string name;
    engine::Handle<engine::GameObject> object;  ///< carries the `ScrollRect`
    float rowSize = 0;                          ///< canvas pixels from one row to the next
    int pageRows = 1;                           ///< rows the viewport holds
    bool vertical = true;
};

/// One look at the UI: every canvas, its screens, dialogs and overlays in drawing order.
struct UiTreeView {
    std::string text;
    /// One per line of `text`: the row a line belongs to (the tile or list entry that holds it
    /// with no more than one control), and the lines of a text of many lines, kept as drawn.
    std::vector<LineMark> marks;
    std::vector<PressableControl> pressables;
    /// Controls in rows of a list that are out of view: not printed nor numbered, pressed by name.
    std::vector<PressableControl> unprinted;
    /// Text input fields that can be typed into now, by their label or object name.
    std::vector<PressableControl> fields;
    /// Sliders, box sliders and dropdowns that can be set now ("set NAME VALUE"), by label or object name.
    std::vector<PressableControl> sliders;
    /// The header of the screen or dialog on top ("[screen] Map"); empty when none is shown.
    std::string top;
    /// Every scroll view seen, in drawing order; one whose rows are not all in view prints
    /// only the rows in view and "NAME: rows 1-8 of 40" where it lies.
    std::vector<ScrollList> scrollLists;
    /// Something drawn stops every touch to what lies under it (an overlay, a modal dialog).
    bool blocked = false;

    /// Reads the UI of the running engine, and after it the last immediate-mode pass: a section
    /// "[window] TITLE" per window (its first label when untitled) and "[window] Overlay" for
    /// what is drawn outside any window, listing labels and numbered buttons in drawing order. A section (screen, dialog or overlay) lists its text
    /// labels, bars and controls, then the sections opened over it. A section under an opaque
    /// full-screen graphic of a later one is not seen; under a translucent one it is seen but
    /// cannot be pressed.
    static UiTreeView Capture();
};

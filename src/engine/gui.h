/** @file gui.h The immediate-mode interface: windows, labels and buttons by rectangles in screen pixels. */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/vector2.h"

namespace engine {

/// A rectangle in screen pixels, from the top-left corner, y downwards.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const GuiRect&, const GuiRect&) = default;
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

/// A component that draws in the immediate-mode pass: the engine calls its `OnGUI` after every
/// component's `LateUpdate` while it is started, enabled and on an active object.
class GuiComponent : public Component {
public:
    // Marks the type for the pass's own phase list (`Component::PhasesOf`).
    using DrawsInGuiPass = void;

protected:
    virtual void OnGUI() = 0;

private:
    friend class Engine;
};

/// Drawn anew in each pass: the engine calls every component's `OnGUI` after `LateUpdate`, and
/// what those calls drew is the pass that the terminal shows. The calls are valid only inside
/// `OnGUI`; outside it they draw nothing and no button is clicked.
class Gui {
public:
    /// The tint of what is drawn next; white at the start of each pass.
    static Color color;

    /// Draws a window and its contents (`draw`, given the id; positions inside it are relative
    /// to the window). Returns the rectangle moved by a drag over it, to be passed in next pass.
    static GuiRect Window(int id, GuiRect rect, const std::function<void(int)>& draw, const std::string& title = {});
    /// Inside a window's contents: the whole window is its drag area.
    static void DragWindow();
    static void Label(GuiRect rect, const std::string& text);
    /// True in the pass in which it is clicked: a touch lifted over it, or a `Click` of the
    /// terminal on the button drawn at its place in the pass before.
    static bool Button(GuiRect rect, const std::string& text);

    struct Item {
        enum class Kind { Label, Button } kind = Kind::Label;
        GuiRect rect;  ///< on the screen
        std::string text;
        Color color;
        std::optional<std::size_t> window;  ///< index in the pass's windows
    };
    struct WindowRecord {
        int id = 0;
        std::string title;
        GuiRect rect;
        Color color;
    };
    struct Pass {
        std::vector<WindowRecord> windows;
        std::vector<Item> items;
    };
    /// What the last finished pass drew.
    static const Pass& LastPass();
    /// Clicks the button that is item `index` of the last pass in the next pass, as long as a
    /// button with the same text is drawn at that place; false when that item is no button.
    static bool Click(std::size_t index);

    /// Around the components' `OnGUI` calls (the engine).
    static void BeginPass();
    static void EndPass();
    /// Forgets the passes, the clicks and the drags (a new engine, or one ending).
    static void Reset();
};

}  // namespace engine

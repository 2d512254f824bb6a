/** @file gui.cpp The immediate-mode interface: windows, labels and buttons by rectangles in screen pixels. */
#include "engine/gui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"

namespace engine {

Color Gui::color = Color::White();

namespace {

// A finger that began over a window drags it by its movement, until it is lifted.
struct Grab {
    int fingerId = 0;
    int windowId = 0;
};

struct State {
    Gui::Pass last, building;
    std::optional<std::size_t> clickItem;
    std::string clickText;
    bool inPass = false;
    std::optional<std::size_t> window;  // the window whose contents are being drawn
    bool dragWindow = false;
    std::vector<Grab> grabs;
};

// The main thread's alone, as every pass is drawn there.
State& TheState() {
    static State state;
    return state;
}

State* Building() {
    State& state = TheState();
    return state.inPass && Engine::Exists() ? &state : nullptr;
}

// Touches count y upwards from the bottom edge; the interface counts it downwards from the top.
Vector2 ToGui(const Touch& touch) {
    return {touch.x, static_cast<float>(Engine::Current().device().screenHeight) - touch.y};
}

GuiRect OnScreen(const State& state, GuiRect rect) {
    if (state.window) {
        const GuiRect& window = state.building.windows[*state.window].rect;
        rect.x += window.x;
        rect.y += window.y;
    }
    return rect;
}

}  // namespace

GuiRect Gui::Window(int id, GuiRect rect, const std::function<void(int)>& draw, const std::string& title) {
    State* state = Building();
    if (!state) return rect;
    const std::size_t index = state->building.windows.size();
    state->building.windows.push_back({id, title, rect, color});
    const auto outer = state->window;
    const bool outerDrag = state->dragWindow;
    state->window = index;
    state->dragWindow = false;
    if (draw) draw(id);
    const bool draggable = state->dragWindow;
    state->window = outer;
    state->dragWindow = outerDrag;
    if (!draggable) return rect;

    GuiRect moved = rect;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        const auto grab = std::find_if(state->grabs.begin(), state->grabs.end(),
                                       [&](const Grab& g) { return g.fingerId == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            if (grab == state->grabs.end() && rect.Contains(ToGui(touch))) state->grabs.push_back({touch.fingerId, id});
        } else if (grab != state->grabs.end() && grab->windowId == id) {
            moved.x += touch.deltaPosition.x;
            moved.y -= touch.deltaPosition.y;
        }
    }
    return moved;
}

void Gui::DragWindow() {
    if (State* state = Building(); state && state->window) state->dragWindow = true;
}

void Gui::Label(GuiRect rect, const std::string& text) {
    State* state = Building();
    if (!state) return;
    state->building.items.push_back({Item::Kind::Label, OnScreen(*state, rect), text, color, state->window});
}

bool Gui::Button(GuiRect rect, const std::string& text) {
    State* state = Building();
    if (!state) return false;
    const std::size_t index = state->building.items.size();
    const GuiRect screen = OnScreen(*state, rect);
    state->building.items.push_back({Item::Kind::Button, screen, text, color, state->window});
    if (state->clickItem == index && state->clickText == text) {
        state->clickItem.reset();
        return true;
    }
    for (const Touch& touch : Input::EndedTouches())
        if (screen.Contains(ToGui(touch))) return true;
    return false;
}

const Gui::Pass& Gui::LastPass() {
    return TheState().last;
}

bool Gui::Click(std::size_t index) {
    State& state = TheState();
    if (index >= state.last.items.size() || state.last.items[index].kind != Item::Kind::Button) return false;
    state.clickItem = index;
    state.clickText = state.last.items[index].text;
    return true;
}

void Gui::BeginPass() {
    State& state = TheState();
    state.building = {};
    state.window.reset();
    state.dragWindow = false;
    state.inPass = true;
    color = Color::White();
}

void Gui::EndPass() {
    State& state = TheState();
    state.inPass = false;
    state.last = std::move(state.building);
    state.building = {};
    // A click is for the one pass after it; a lifted finger lets go of its window.
    state.clickItem.reset();
    std::erase_if(state.grabs, [](const Grab& grab) {
        for (int i = 0; i < Input::TouchCount(); ++i)
            if (Input::GetTouch(i).fingerId == grab.fingerId) return false;
        return true;
    });
}

}  // namespace engine

namespace engine {

void Gui::Reset() {
    TheState() = {};
    color = Color::White();
}

}  // namespace engine

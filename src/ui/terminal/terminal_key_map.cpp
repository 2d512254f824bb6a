/** @file terminal_key_map.cpp The keys of the driving screens and the start minigames. */
#include "ui/terminal/terminal_key_map.h"

#include <algorithm>

#include "ui/terminal/ui_tree_view.h"

namespace {

using Kind = TerminalKey::Kind;
using Action = KeyBinding::Action;
using engine::KeyCode;

// The character stays 0, as Decode leaves it for an arrow, because Find compares whole keys with
// the defaulted ==. With another value here an arrow's binding would never match.
TerminalKey Arrow(Kind kind) { return {kind, 0}; }
TerminalKey Char(char c) { return {Kind::Character, c}; }

KeyBinding Hold(TerminalKey key, std::optional<KeyCode> engineKey, std::vector<std::string> controls) {
    return {key, Action::Hold, engineKey, std::move(controls), {}};
}
KeyBinding Press(TerminalKey key, std::vector<std::string> controls) {
    return {key, Action::Press, std::nullopt, std::move(controls), {}};
}
KeyBinding Swipe(TerminalKey key, std::string way) { return {key, Action::Swipe, std::nullopt, {}, std::move(way)}; }

// One pressable control of exactly this name is enough; a view with no pressables gives false.
bool Shows(const UiTreeView& view, const char* control) {
    return std::any_of(view.pressables.begin(), view.pressables.end(), [control](const PressableControl& pressable) {
        return pressable.objectName == control;
    });
}

// Built from the view rather than fixed, because the gear keys and their part of the keys line
// appear only while the gear buttons do.
KeyMap Race(const UiTreeView& view) {
    KeyMap map{"Race",
               {Hold(Arrow(Kind::Left), KeyCode::LeftArrow, {"Left"}), Hold(Arrow(Kind::Right), KeyCode::RightArrow, {"Right"}),
                Hold(Arrow(Kind::Up), KeyCode::UpArrow, {"Nitro"}), Hold(Char(' '), KeyCode::Space, {"Nitro"}),
                Hold(Arrow(Kind::Down), KeyCode::DownArrow, {"Brake"}), Hold(Char('a'), KeyCode::A, {"DriftLeft"}),
                Hold(Char('d'), KeyCode::D, {"DriftRight"})},
               false,
               "Keys: \u2190/\u2192 steer  Space/\u2191 nitro  \u2193 brake  A/D drift  Esc pause"};
    // The drag race's gear buttons.
    if (Shows(view, "Up") || Shows(view, "Down")) {
        // Either button being shown binds both keys. They are Press bindings, so one key press is
        // one gear change, where a Hold would keep the button down through the key's repeats.
        map.bindings.push_back(Press(Char('w'), {"Up"}));
        map.bindings.push_back(Press(Char('s'), {"Down"}));
        map.keysLine += "  W gear up  S gear down";
    }
    map.keysLine += "  Backspace restart  : a typed line";
    return map;
}

// The same keys reach other controls than in Race: up is Gas instead of Nitro, and Space is
// Handbrake.
KeyMap FreeRide() {
    return {"RaceFreeRide",
            {Hold(Arrow(Kind::Left), KeyCode::LeftArrow, {"Left"}), Hold(Arrow(Kind::Right), KeyCode::RightArrow, {"Right"}),
             Hold(Arrow(Kind::Up), KeyCode::UpArrow, {"Gas"}), Hold(Arrow(Kind::Down), KeyCode::DownArrow, {"Brake"}),
             Hold(Char(' '), KeyCode::Space, {"Handbrake"})},
            false,
            "Keys: \u2190/\u2192 steer  \u2191 gas  \u2193 brake  Space handbrake  Esc pause  : a typed line"};
}

// Both keys drive the one Pedal, but each holds its own engine key along with it.
KeyMap Donuts() {
    return {"Donuts",
            {Hold(Arrow(Kind::Up), KeyCode::UpArrow, {"Pedal"}), Hold(Char(' '), KeyCode::Space, {"Pedal"})},
            false,
            "Keys: \u2191 (or Space) gas  Esc pause  : a typed line\n"
            "Pulse \u2191 to keep the needle in the increase band: held, it climbs past it; 1.5 s without a key ends the "
            "run."};
}

KeyMap Brake() {
    return {"BrakeMinigame",
            {Hold(Arrow(Kind::Up), KeyCode::UpArrow, {"Gas"}), Hold(Arrow(Kind::Down), KeyCode::DownArrow, {"Brake"})},
            false,
            "Keys: \u2191 gas  \u2193 brake  Esc pause  : a typed line"};
}

// Unlike on the driving screens, characters with no binding build a typed line here, so this
// dialog's buttons can still be pressed by name.
KeyMap StartLights() {
    return {"RaceStartLightsTachometerMinigame",
            {Hold(Char(' '), KeyCode::Space, {"Pedal"}), Hold(Arrow(Kind::Up), KeyCode::UpArrow, {"Pedal"})},
            true,
            "Space: begin, hold Space: revs (\u2191 too)\n"
            "Hold Space to bring the needle into the green sector and keep it there until the lights turn green."};
}

KeyMap BrakeStartLights() {
    return {"BrakeStartLights",
            {Hold(Arrow(Kind::Up), KeyCode::UpArrow, {"Gas"}), Hold(Arrow(Kind::Down), KeyCode::DownArrow, {"Brake"})},
            true,
            "\u2191: begin, hold \u2191: gas (revs)  \u2193 brake\n"
            "Hold \u2191 to bring the needle into the green band (160-200\u00b0) when the lights turn green."};
}

// Swipe bindings carry no control and no engine key, only the way. Play and Skip have no key of
// their own and are reached through the typed line.
KeyMap Tyres() {
    return {"RaceTyreMinigame",
            {Swipe(Arrow(Kind::Left), "left"), Swipe(Arrow(Kind::Right), "right"), Swipe(Arrow(Kind::Up), "up"),
             Swipe(Arrow(Kind::Down), "down")},
            true,
            "\u2190 \u2192 \u2191 \u2193 swipe  (Play or Skip typed)\n"
            "Press the arrow of the hint's way again and again until the game ends: each adds wheel speed."};
}

// Where every key types: what a newcomer presses first, and the lists that scroll.
KeyMap Typed(const UiTreeView& view) {
    // The view name and bindings stay empty, which marks a view where keys type: Find returns null
    // for every key on this map.
    KeyMap map;
    map.keysLine = "Keys: number+Enter press \u00b7 Esc back";
    // A single list is named outright, so one called Cars gives "scroll Cars up|down". With two or
    // more, the word NAME stands for the one the player has to type.
    if (!view.scrollLists.empty())
        map.keysLine += " \u00b7 scroll " + (view.scrollLists.size() == 1 ? view.scrollLists.front().name : std::string("NAME")) +
                        " up|down";
    map.keysLine += " \u00b7 quit";
    return map;
}

}  // namespace

// The result points into this map's bindings, so it must not outlive the map or a change to that
// vector; calling this on a temporary map leaves it dangling. Null means the key has no binding.
const KeyBinding* KeyMap::Find(const TerminalKey& key) const {
    TerminalKey lower = key;
    // Caps Lock or Shift must not stop a key from driving: 'D' (68) becomes 68 - 65 + 97 = 100,
    // 'd'. Character bindings therefore have to be written in lower case, as an upper-case one
    // could not be found.
    if (lower.kind == Kind::Character && lower.character >= 'A' && lower.character <= 'Z')
        lower.character = static_cast<char>(lower.character - 'A' + 'a');
    // The first match wins, so a second binding for the same key would have no effect.
    for (const KeyBinding& binding : bindings)
        if (binding.key == lower) return &binding;
    return nullptr;
}

namespace TerminalKeyMaps {

std::string TopName(const UiTreeView& view, bool* dialog) {
    // The trailing space belongs to the prefix: "[dialog] RaceTyreMinigame" loses 9 characters and
    // leaves the bare name that For compares.
    constexpr std::string_view kScreen = "[screen] ", kDialog = "[dialog] ";
    const std::string& top = view.top;
    // Set before the returns, so the caller's flag is written on each path, false for a top of
    // neither kind.
    if (dialog) *dialog = top.starts_with(kDialog);
    if (top.starts_with(kScreen)) return top.substr(kScreen.size());
    if (top.starts_with(kDialog)) return top.substr(kDialog.size());
    return {};
}

KeyMap For(const UiTreeView& view) {
    bool dialog = false;
    const std::string top = TopName(view, &dialog);
    // A dialog decides the keys alone, whatever screen lies under it. One not named here gets the
    // typing map even over Race, so the driving keys stop acting while it is open.
    if (dialog) {
        if (top == "RaceStartLightsTachometerMinigame") return StartLights();
        if (top == "BrakeStartLights") return BrakeStartLights();
        if (top == "RaceTyreMinigame") return Tyres();
        return Typed(view);
    }
    // These four names also stand in kDrivingScreens, so a new driving screen needs an entry in
    // both. An unknown or empty name falls through to typing.
    if (top == "Race") return Race(view);
    if (top == "RaceFreeRide") return FreeRide();
    if (top == "Donuts") return Donuts();
    if (top == "BrakeMinigame") return Brake();
    return Typed(view);
}

}  // namespace TerminalKeyMaps

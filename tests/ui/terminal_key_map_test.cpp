/** @file terminal_key_map_test.cpp The keys of each driving view and start minigame. */
#include "ui/terminal/terminal_key_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/terminal/ui_tree_view.h"

namespace {

using Kind = TerminalKey::Kind;

// Builds a view from a top line and one pressable per control. The control's name fills both name
// fields and the top line is repeated in each pressable, while the first field stays 0 for all of
// them, so these tests tell controls apart by name alone.
UiTreeView KeyMapView(const std::string& top, const std::vector<std::string>& controls) {
    UiTreeView view;
    view.top = top;
    for (const std::string& name : controls) view.pressables.push_back({0, name, {}, name, top, {}});
    return view;
}

// What the key does on the view: "hold NAME", "press NAME", "swipe WAY" or "-".
std::string Does(const KeyMap& map, TerminalKey key) {
    // A key with no binding comes back as null and becomes "-", so the table below can expect a
    // key that does nothing as plainly as one that acts.
    const KeyBinding* binding = map.Find(key);
    if (!binding) return "-";
    switch (binding->action) {
        // Only the first control of a Hold or Press is reported. Calling front() needs a non-empty
        // list, so a binding of either kind must name at least one control.
        case KeyBinding::Action::Hold: return "hold " + binding->controls.front();
        case KeyBinding::Action::Press: return "press " + binding->controls.front();
        case KeyBinding::Action::Swipe: return "swipe " + binding->swipe;
    }
    // Reached only if the action is none of the three cases; it keeps a value returned on that
    // path too.
    return "-";
}

TEST(TerminalKeyMapTest, EveryRaceControlAndMinigameHasAKeyNamedOnItsLine) {
    // One gear letter is upper case and the other lower case, so neither binding may depend on the
    // case the test types.
    const TerminalKey up{Kind::Up}, down{Kind::Down}, left{Kind::Left}, space{Kind::Character, ' '},
        w{Kind::Character, 'W'}, s{Kind::Character, 's'};
    // Each row holds a view, a key, what the key does and a text that must appear in the keys
    // line. The controls decide as much as the screen does: W gives "-" on a race with only Nitro,
    // and "press Up" once Up and Down are there. The free ride row lists only Gas yet expects
    // "hold Handbrake", so a binding may name a control the view does not list.
    const struct {
        UiTreeView view;
        TerminalKey key;
        std::string does, named;
    } cases[] = {
        {KeyMapView("[screen] Race", {"Nitro"}), up, "hold Nitro", "Space/\u2191 nitro"},
        {KeyMapView("[screen] Race", {"Nitro"}), w, "-", "Esc pause"},
        {KeyMapView("[screen] Race", {"Up", "Down"}), w, "press Up", "W gear up"},
        {KeyMapView("[screen] Race", {"Up", "Down"}), s, "press Down", "S gear down"},
        {KeyMapView("[screen] BrakeMinigame", {"Gas", "Brake"}), up, "hold Gas", "\u2191 gas"},
        {KeyMapView("[screen] BrakeMinigame", {"Gas", "Brake"}), down, "hold Brake", "\u2193 brake"},
        {KeyMapView("[dialog] BrakeStartLights", {"Gas", "Brake"}), up, "hold Gas", "green band"},
        {KeyMapView("[screen] Donuts", {"Pedal"}), up, "hold Pedal", "Pulse \u2191"},
        {KeyMapView("[screen] RaceFreeRide", {"Gas"}), space, "hold Handbrake", "Space handbrake"},
        {KeyMapView("[dialog] RaceStartLightsTachometerMinigame", {"Pedal"}), space, "hold Pedal", "Space: begin, hold Space: revs"},
        {KeyMapView("[dialog] RaceTyreMinigame", {"Play", "Skip"}), left, "swipe left", "swipe"},
    };
    for (const auto& c : cases) {
        const KeyMap map = TerminalKeyMaps::For(c.view);
        EXPECT_EQ(Does(map, c.key), c.does) << c.view.top;
        EXPECT_NE(map.keysLine.find(c.named), std::string::npos) << c.view.top << ": " << map.keysLine;
    }
}

// An empty view name in the map means that keys type instead of driving. The othersType flag
// covers the mixed case, where some keys act and the rest still go to the typed line: it is off on
// a race and on for the tyre dialog.
TEST(TerminalKeyMapTest, KeysTypeOnOtherViewsAndOnTheMinigameDialogsOtherKeysDo) {
    EXPECT_TRUE(TerminalKeyMaps::For(KeyMapView("[screen] Map", {"Race"})).view.empty());
    EXPECT_TRUE(TerminalKeyMaps::For(KeyMapView("[dialog] Pause", {"Resume"})).view.empty()) << "a dialog over the race";
    EXPECT_EQ(TerminalKeyMaps::For(KeyMapView("[screen] CarClaim", {"Tap"})).keysLine,
              "Keys: number+Enter press \u00b7 Esc back \u00b7 quit")
        << "where keys type, the first press is named";
    EXPECT_EQ(TerminalKeyMaps::For(KeyMapView("[dialog] Pause", {"Resume"})).keysLine, "Keys: number+Enter press \u00b7 Esc back \u00b7 quit");
    EXPECT_FALSE(TerminalKeyMaps::For(KeyMapView("[screen] Race", {})).othersType);
    EXPECT_TRUE(TerminalKeyMaps::For(KeyMapView("[dialog] RaceTyreMinigame", {})).othersType) << "Play and Skip are typed";
}

}  // namespace

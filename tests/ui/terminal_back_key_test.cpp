/** @file terminal_back_key_test.cpp What Escape presses, by the view on top. */
#include "ui/terminal/terminal_back_key.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/terminal/ui_tree_view.h"

namespace {

// A control is given by section, object name and an optional label. The constructor lets the cases
// below write one as two or three strings in braces.
struct Control {
    Control(std::string section, std::string name, std::string label = {})
        : section(std::move(section)), name(std::move(name)), label(std::move(label)) {}
    std::string section, name, label;
};

// Builds the view by hand, so no screen has to be drawn. Controls keep the order given and are
// numbered from 1, because the size is read before the new entry goes in. Without a label the
// object name stands in: {dialog, "Yes"}, {dialog, "Button2", "<b>No</b>"} become 1 "Yes" and 2
// "<b>No</b>".
UiTreeView View(const std::string& top, const std::vector<Control>& controls) {
    UiTreeView view;
    view.top = top;
    for (const Control& c : controls)
        view.pressables.push_back({static_cast<int>(view.pressables.size()) + 1, c.label.empty() ? c.name : c.label, {}, c.name, c.section, {}});
    return view;
}

// A null target means that no control is pressed and the key stays the game's own. The section is
// part of the text so that a button of the same name in another section would not pass for the
// right one.
std::string Pressed(const UiTreeView& view) {
    const PressableControl* target = TerminalBackKey::Target(view);
    return target ? target->section + " " + target->objectName : "the game's key";
}

TEST(TerminalBackKeyTest, EachKindOfViewPressesItsWayBack) {
    const std::string hub = "[screen] Map", dialog = "[dialog] Settings", race = "[screen] Race", garage = "[screen] Garage";
    // In the cases that list several controls and expect one of them, the expected one never comes
    // first, so simply taking the first control would fail them.
    const struct {
        const char* what;
        UiTreeView view;
        std::string pressed;
    } cases[] = {
        {"the bare hub keeps the game's key", View(hub, {{hub, "Close"}, {hub, "Back"}}), "the game's key"},
        {"the main menu too", View("[screen] MainMenuScreen", {{"[screen] MainMenuScreen", "Back"}}), "the game's key"},
        {"a dialog over the hub closes",
         View(dialog, {{hub, "Garage"}, {dialog, "No"}, {dialog, "Close"}}), dialog + " Close"},
        {"a dialog's Back before its No", View(dialog, {{dialog, "No"}, {dialog, "Back"}}), dialog + " Back"},
        {"a dialog's No, matched by its label",
         View(dialog, {{dialog, "Yes"}, {dialog, "Button2", "<b>No</b>"}}), dialog + " Button2"},
        {"the pause dialog resumes", View("[dialog] Pause", {{"[dialog] Pause", "Leave"}, {"[dialog] Pause", "Resume"}}),
         "[dialog] Pause Resume"},
        {"a dialog's Home when it has no other way out", View(dialog, {{dialog, "Home"}}), dialog + " Home"},
        {"a dialog's Close before its Home", View(dialog, {{dialog, "Home"}, {dialog, "Close"}}), dialog + " Close"},
        {"a dialog's Map when it has no other way out", View(dialog, {{dialog, "Refresh"}, {dialog, "Map"}}), dialog + " Map"},
        {"a race pauses", View(race, {{race, "Nitro"}, {race, "Pause"}, {race, "Back"}}), race + " Pause"},
        {"a race before its HUD shows", View(race, {{race, "Nitro"}}), "the game's key"},
        {"a screen's Back before its Map", View(garage, {{garage, "Map"}, {garage, "Back"}}), garage + " Back"},
        {"a screen's Map", View(garage, {{garage, "Map"}}), garage + " Map"},
        {"a button under the dialog is not the dialog's",
         View(dialog, {{garage, "Back"}, {dialog, "Accept"}}), "the game's key"},
        {"nothing on top", View("", {{hub, "Back"}}), "the game's key"},
    };
    // EXPECT_EQ lets the remaining cases run after a failure, and the description tells which one
    // failed.
    for (const auto& c : cases) EXPECT_EQ(Pressed(c.view), c.pressed) << c.what;
}

}  // namespace

/** @file terminal_back_key.cpp The button a player means by back, by the kind of the top view. */
#include "ui/terminal/terminal_back_key.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ui/terminal/rich_text_renderer.h"
#include "ui/terminal/terminal_key_map.h"
#include "ui/terminal/ui_tree_view.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

namespace TerminalBackKey {

const PressableControl* Target(const UiTreeView& view) {
    bool dialog = false;
    const std::string top = TerminalKeyMaps::TopName(view, &dialog);
    if (top.empty()) return nullptr;
    // The hub's and the main menu's back key opens the game's exit dialog.
    if (!dialog && (top == "Map" || top == "MainMenuScreen")) return nullptr;
    // The tour garage's own back key goes one step back; its Return and Close go to the hub.
    if (!dialog && top == "GarageTour") return nullptr;
    const bool driving = std::any_of(std::begin(TerminalKeyMaps::kDrivingScreens), std::end(TerminalKeyMaps::kDrivingScreens),
                                     [&top](const char* name) { return top == name; });
    // Home and Map last: the way out of a dialog that has no other (the cards inventory, the PvP rivals).
    const std::vector<const char*> choices = dialog    ? std::vector<const char*>{"Close", "Back", "Return", "Cancel", "No", "Resume", "Home", "Map"}
                                             : driving ? std::vector<const char*>{"Pause"}
                                                       : std::vector<const char*>{"Back", "Return", "Close", "Map"};
    for (const char* choice : choices)
        for (const PressableControl& control : view.pressables) {
            if (control.section != view.top) continue;
            if (SameName(control.objectName, choice) ||
                SameName(RichTextRenderer::Render(control.label, TerminalStyle::Plain), choice))
                return &control;
        }
    return nullptr;
}

}  // namespace TerminalBackKey

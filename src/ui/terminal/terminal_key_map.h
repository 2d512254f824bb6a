/** @file terminal_key_map.h Which keys drive which view, and the line that names them. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "ui/terminal/terminal_keys.h"

struct UiTreeView;

/// What one key does on a view where keys act without Enter.
struct KeyBinding {
    enum class Action {
        Hold,   ///< holds the first of `controls` found, and `engineKey`, until its repeats stop
        Press,  ///< presses the first of `controls` found, once per key press
        Swipe,  ///< a swipe the way of `swipe`
    };
    TerminalKey key;
    Action action = Action::Hold;
    std::optional<engine::KeyCode> engineKey;  ///< the game's own key, held with the control
    std::vector<std::string> controls;  ///< by object name
    std::string swipe;
};

/// The keys of a view on which keys act: the driving screens, the start minigames over them.
struct KeyMap {
    std::string view;  ///< the top screen or dialog it is for; empty for a view where keys type
    std::vector<KeyBinding> bindings;
    /// Other characters build a typed line (a dialog's buttons are pressed by name); otherwise
    /// they are dropped and ':' begins a line.
    bool othersType = false;
    /// The keys line and what the player does, printed under the view.
    std::string keysLine;

    const KeyBinding* Find(const TerminalKey& key) const;
};

namespace TerminalKeyMaps {

/// The screens on which keys drive.
inline constexpr const char* kDrivingScreens[] = {"Race", "RaceFreeRide", "Donuts", "BrakeMinigame"};

/// The keys of the view's top screen or dialog; where keys type, a map with no view and
/// bindings whose keys line names the first press.
KeyMap For(const UiTreeView& view);

/// The name of the view's top screen or dialog, without its kind; whether it is a dialog.
std::string TopName(const UiTreeView& view, bool* dialog = nullptr);

}  // namespace TerminalKeyMaps

/** @file terminal_back_key.h What Escape means on a view: a button of its top screen or dialog. */
#pragma once

struct PressableControl;
struct UiTreeView;

namespace TerminalBackKey {

/// The button Escape presses on the view: on a dialog its Close (else Back, Return, Cancel, No,
/// Resume), on a driving screen its Pause, on any other screen its Back (else Return, Close,
/// Map). None on the hub and the main menu with nothing over them, whose back key is the game's
/// own, nor on a view with none of those buttons: the key then goes to the game.
const PressableControl* Target(const UiTreeView& view);

}  // namespace TerminalBackKey

/** @file tutorial_dialog_hooks.cpp The one set of hooks of the scripted tutorials. */
#include "tutorial/dialogs/tutorial_dialog_hooks.h"

namespace TutorialDialogHooks {

Hooks& Get() {
    static Hooks hooks;
    return hooks;
}

}  // namespace TutorialDialogHooks

/** @file profile_server_actions.h The profile dialog's actions that need the server, the shell or a race. */
#pragma once

#include "engine/routine.h"

/// Installed as the profile dialog's hooks: the services below cannot reach these layers.
namespace ProfileServerActions {

/// Splash, local save, server save; on a failure the timeout dialog, retried while it answers true.
engine::Routine SyncAndSave();
/// As `SyncAndSave`, then the primary sign-out once the server save holds. Giving up keeps the
/// player signed in and hides the splash.
engine::Routine LogOutRoutine();
/// Splash, then the signed-in account's server save: refused for another server account (logged),
/// retried behind the timeout dialog while it answers true, stored and the game reloaded.
engine::Routine LoadSave();
/// Splash, then the tutorial race for the active car, keeping the screen history.
engine::Routine LaunchTutorial();

void Install();

}  // namespace ProfileServerActions

/** @file interface_sounds.h The default sound components of the controls the interface builds. */
#pragma once

namespace engine {
class GameObject;
}

/// What the audio manager installs in the interface's hook: every button and scroll view of a
/// screen or dialog gets the default sound component when its template set none.
namespace InterfaceSounds {
void Install();
void Uninstall();
/// Adds the defaults below the object, inactive objects included.
void AddDefaults(engine::GameObject& root);
}  // namespace InterfaceSounds

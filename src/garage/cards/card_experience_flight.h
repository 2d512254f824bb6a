/** @file card_experience_flight.h The experience an upgrade grants, flying off the card. */
#pragma once

#include "engine/game_object.h"
#include "engine/routine.h"

namespace CardExperienceFlight {

// The name holds a folder, which a filled pattern refuses: the path is given whole.
inline constexpr const char* kParticle = "Ui/Elements/AnimationParticles/ExpParticleCardUpgrade";
inline constexpr float kFlightSeconds = 1.0f;

/// One particle labelled with the amount, from the card to the player profile panel (the card
/// itself while the hub has none), under the card's screen; its arrival dispatches
/// "PLAYER_EXP_UPDATED_FOR_ANIMATION".
engine::Routine Run(engine::GameObject& card, int amount);

}  // namespace CardExperienceFlight

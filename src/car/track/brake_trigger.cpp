/** @file brake_trigger.cpp The braking volume's deceleration. */
#include "car/track/brake_trigger.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"

// Looks up the box once at start and derives braking from its scaled depth, with a fresh lookup
// while none is stored.
void BrakeTrigger::Start() { boxCollider = gameObject().GetComponent<engine::BoxCollider>(); }

float BrakeTrigger::CalculateBrakingByCurrentSpeed(float speed) const {
    if (speed < resultSpeed) return 0;
    const engine::BoxCollider* box = boxCollider ? boxCollider : gameObject().GetComponent<engine::BoxCollider>();
    const float depth = box ? box->size.z * gameObject().transform().localScale.z : 0;
    if (!(depth > 0)) return 0;
    // From v² = u² + 2ad: slowing from 30 to 10 over 20 m gives 800 / 40 = 20.
    return std::fabs(resultSpeed * resultSpeed - speed * speed) / (2 * depth);
}

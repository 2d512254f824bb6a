/** @file test_spin_material.cpp Drives the rim and tyre spin materials from a speed. */
#include "debug/test_spin_material.h"

#include <cmath>
#include <numbers>

#include "engine/material.h"
#include "engine/shader.h"
#include "engine/time.h"

// Turns a speed into a wheel angle and a spin stage each frame, and passes both to the rim and
// tyre materials. The angle accumulates between frames, while the stage is sent only when it
// changes.
void TestSpinMaterial::Update() { Step(engine::Time::DeltaTime()); }

void TestSpinMaterial::Step(float deltaTime) {
    // The ranges are compared in metres per second: 90 km/h is 25, which falls in r2 and gives
    // stage 1.
    const float v = speed / 3.6f;
    currentSpinAngle = std::fmod(currentSpinAngle + deltaTime * v / wheelRadius * 57.29578f, 360.0f);
    const int before = spinStage;
    const Range* ranges[] = {&r1, &r2, &r3, &r4};
    // A speed below every range, such as 3 m/s, leaves the previous stage in place.
    for (int i = 0; i < 4; ++i)
        if (ranges[i]->Contains(v)) {
            spinStage = i;
            break;
        }
    const bool changed = spinStage != before;
    static const int stage = engine::Shader::PropertyToID("_Stage");
    if (rimMaterial) {
        rimMaterial->SetFloat(engine::Shader::PropertyToID("_RotationAngle"), currentSpinAngle);
        if (changed) rimMaterial->SetFloat(stage, static_cast<float>(spinStage));
    }
    if (tyreMaterial) {
        // The radius cancels out, leaving the fraction of a turn: 90 degrees gives 0.25.
        const float radians = currentSpinAngle * std::numbers::pi_v<float> / 180.0f;
        tyreMaterial->SetFloat(engine::Shader::PropertyToID("_Move"),
                               wheelRadius * radians / (wheelRadius * 2 * std::numbers::pi_v<float>));
        if (changed) tyreMaterial->SetFloat(stage, static_cast<float>(spinStage));
    }
}

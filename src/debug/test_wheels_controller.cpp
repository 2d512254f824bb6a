/** @file test_wheels_controller.cpp Spins a test wheel and switches its detail by angular speed. */
#include "debug/test_wheels_controller.h"

#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/quaternion.h"
#include "engine/shader.h"
#include "engine/time.h"

// Works out a wheel's angular speed on each physics step and picks how to show the spin. Below f1
// the real parts are rotated; from f1 on the detailed disk gives way to the other two, and the
// spin is left to the materials.
void TestWheelsController::FixedUpdate() { Step(engine::Time::FixedDeltaTime()); }

void TestWheelsController::Step(float deltaTime) {
    if (deltaTime <= 0) return;  // no step, no speed to read
    // With speed 1, radius 0.35 and a step of 0.02 s this is about 3.27 degrees, so w is about
    // 164: past f1, but still stage 0.
    ang = deltaTime * speed / wheelRadius * 57.29578f;
    w = ang / deltaTime;
    if (auto* lod1 = diskLOD1.Get()) lod1->SetActive(w < f1);
    if (auto* lod2 = diskLOD2.Get()) lod2->SetActive(w >= f1);
    if (auto* fake = diskFAKE.Get()) fake->SetActive(w >= f1);
    // Tested from the highest threshold down, so f2 to f4 must ascend; 400 gives stage 2.
    stage = w >= f4 ? 3 : w >= f3 ? 2 : w >= f2 ? 1 : 0;
    static const int stageId = engine::Shader::PropertyToID("_Stage");
    if (tyreSpinMat) {
        tyreSpinMat->SetFloat(engine::Shader::PropertyToID("_MoveSpeedY"), -0.5f * w);
        tyreSpinMat->SetFloat(stageId, static_cast<float>(stage));
    }
    if (diskSpinMat) {
        diskSpinMat->SetFloat(engine::Shader::PropertyToID("_RotationSpeed"), -w);
        diskSpinMat->SetFloat(stageId, static_cast<float>(stage));
    }
    if (w < f1) {
        // Holds this step's turn only, and the product adds it to the rotation the part already
        // has.
        const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, ang);
        for (auto* part : {tyre.Get(), diskLOD1.Get()})
            if (part) part->transform().localRotation = engine::Quaternion::Product(part->transform().localRotation, turn);
    }
}

/** @file small_components.cpp The tiny template components. */
#include "ui/widgets/small_components.h"

#include <cmath>
#include <numbers>

#include "engine/game_object.h"
#include "engine/time.h"

void AlwaysMoveToEnd::Update() {
    gameObject().SetAsLastSibling();
}

void LocalRotate::Update() {
    // The turn about the object's own forward axis, applied after its rotation.
    const float half = fSpeedOfRotation * engine::Time::DeltaTime() * std::numbers::pi_v<float> / 360;
    const float s = std::sin(half), c = std::cos(half);
    engine::Quaternion& q = gameObject().transform().localRotation;
    q = {q.x * c + q.y * s, q.y * c - q.x * s, q.z * c + q.w * s, q.w * c - q.z * s};
}

void ScriptForAnimators::OnSelfDisable() {
    gameObject().SetActive(false);
}

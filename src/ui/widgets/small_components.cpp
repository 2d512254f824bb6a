/** @file small_components.cpp The tiny template components. */
#include "ui/widgets/small_components.h"

#include "engine/game_object.h"
#include "engine/time.h"

void AlwaysMoveToEnd::Update() {
    gameObject().SetAsLastSibling();
}

void LocalRotate::Update() {
    gameObject().transform().localEulerAngles.z += fSpeedOfRotation * engine::Time::DeltaTime();
}

void ScriptForAnimators::OnSelfDisable() {
    gameObject().SetActive(false);
}

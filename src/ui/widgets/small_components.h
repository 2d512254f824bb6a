/** @file small_components.h Tiny components: keep last, spin, switch self off. */
#pragma once

#include "engine/component.h"

/// Keeps its object drawn above its siblings.
class AlwaysMoveToEnd : public engine::Component {
protected:
    void Update() override;
};

/// Turns its object about its own forward axis.
class LocalRotate : public engine::Component {
public:
    /// Degrees per second.
    float fSpeedOfRotation = 1;

protected:
    void Update() override;
};

/// Called from animation events of the templates.
class ScriptForAnimators : public engine::Component {
public:
    void OnSelfDisable();
};

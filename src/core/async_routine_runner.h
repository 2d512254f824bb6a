/** @file async_routine_runner.h The shared object that runs routines that have no holder of their own. */
#pragma once

#include "engine/component.h"

/// Lives in the persistent scene, so its routines survive scene loads; made again if destroyed.
class AsyncRoutineRunner : public engine::Component {
public:
    static AsyncRoutineRunner& Instance();

protected:
    void Awake() override;
};

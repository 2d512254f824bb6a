/** @file wait_for_fixed_update.h A routine step that resumes after the next physics step. */
#pragma once

#include "engine/routine.h"

namespace engine {

/// The routine goes on right after the next physics step, once for each step: a frame that
/// runs several steps resumes it several times; a frame that runs none, not at all.
class WaitForFixedUpdate : public Wait {
public:
    bool KeepWaiting() override { return true; }
    bool ResumesAfterPhysicsStep() const override { return true; }
};

}  // namespace engine

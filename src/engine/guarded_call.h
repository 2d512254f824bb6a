/** @file guarded_call.h Runs a game callback so that its failure is logged and the engine goes on. */
#pragma once

#include <exception>

#include "engine/log.h"

namespace engine {

/// A throwing callback must not stop the frame or the physics step that called it.
template <typename F>
void GuardedCall(F&& call, const char* what = "unknown failure") {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception(what);
    }
}

}  // namespace engine

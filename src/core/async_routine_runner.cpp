/** @file async_routine_runner.cpp The shared routine runner. */
#include "core/async_routine_runner.h"

#include "engine/engine.h"

namespace {
// Keeps a handle to the one shared runner: Instance creates an object with the component when the
// handle is empty, and Awake keeps that object across scene loads.
engine::Handle<AsyncRoutineRunner> instance;
}

AsyncRoutineRunner& AsyncRoutineRunner::Instance() {
    if (!instance) {
        auto& object = engine::Engine::Current().CreateObject("AsyncRoutineRunner");
        instance = object.AddComponent<AsyncRoutineRunner>().GetHandle<AsyncRoutineRunner>();
    }
    return *instance;
}

void AsyncRoutineRunner::Awake() { engine::Engine::Current().DontDestroyOnLoad(gameObject()); }

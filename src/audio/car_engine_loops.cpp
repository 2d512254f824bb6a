/** @file car_engine_loops.cpp The idle, launch and race loops a car's row names. */
#include "audio/car_engine_loops.h"

#include <utility>

#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/engine.h"

namespace CarEngineLoops {

void Stop(Sources& loops) {
    for (auto& [key, handle] : loops)
        if (engine::AudioSource* source = handle.Get()) engine::Engine::Current().Destroy(*source);
    loops.clear();
}

void Start(Sources& loops, const CarConfig& config, const std::string& who, bool muted,
           const std::function<engine::AudioSource&()>& newSource) {
    Stop(loops);
    const std::pair<const char*, const std::string*> rows[] = {
        {IDLE, &config.soundIdle}, {LAUNCH, &config.soundLaunch}, {RACE, &config.soundGear}};
    for (const auto& [key, name] : rows) {
        engine::AudioSource& source = newSource();
        source.mute = muted;
        source.volume = 0;
        // The name fills "Sounds/{0}": one with a separator or ".." is refused and plays nothing.
        if (!ResourcesManager::detail::SafePath("Sounds/{0}", {*name})) {
            Console::Warning("[" + who + "] car row " + config.id + ": clip name '" + *name + "' refused");
        } else {
            source.clip = ResourcesManager::Load<engine::AudioClip>("Sounds/{0}", {*name});
        }
        source.Play();
        loops[key] = source.GetHandle<engine::AudioSource>();
    }
}

}  // namespace CarEngineLoops

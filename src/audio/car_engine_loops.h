/** @file car_engine_loops.h The idle, launch and race loops a car's row names, shared by the race and free-ride car sounds. */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "config/car_records.h"
#include "engine/audio/audio_source.h"
#include "engine/handle.h"

namespace CarEngineLoops {

inline constexpr const char* IDLE = "idle";
inline constexpr const char* LAUNCH = "launch";
inline constexpr const char* RACE = "race";

using Sources = std::map<std::string, engine::Handle<engine::AudioSource>>;

/// Destroys the loops there are, then starts the row's three, each on a source from `newSource`,
/// silent until driven; a clip name the resource path refuses plays nothing, warned as `who`'s.
void Start(Sources& loops, const CarConfig& config, const std::string& who, bool muted,
           const std::function<engine::AudioSource&()>& newSource);
/// Destroys every loop.
void Stop(Sources& loops);

}  // namespace CarEngineLoops

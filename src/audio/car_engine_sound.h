/** @file car_engine_sound.h One layer of a layered engine sound, and the set of layers of one engine. */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/handle.h"
#include "engine/keyframe_curve.h"

namespace engine {
class GameObject;
}

/// A recording of the engine at `naturalRPM`, heard from `minimumRPM` to `maximumRPM` with the
/// volume of its curve over that range (0 to 1). A layer that cannot be played (natural rpm below
/// 1, highest rpm not above the lowest) stays silent.
struct CarEngineSound {
    std::string soundName;
    float minimumRPM = 0;
    float naturalRPM = 1;
    float maximumRPM = 1;
    engine::KeyframeCurve volumeByRPM;
    bool silent = false;
    engine::Handle<engine::AudioSource> Source;

    /// Keeps the source and readies it: the clip, unmuted, volume 0, looped; plays when asked.
    void Init(engine::AudioSource* source, bool autoPlay);
    void Load();
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    /// Volume from the curve at the rpm's place in the range; pitch rpm / natural rpm.
    void Update(float rpm);
};

/// The layers of one engine. JSON: {"sounds": [{"soundName", "minimumRPM", "naturalRPM",
/// "maximumRPM", "volumeByRPM": {"keys": [...]}}]}.
struct CarEngineSoundsAsset {
    std::vector<CarEngineSound> sounds;

    /// A new source on the object for every layer, each started with it.
    void Init(engine::GameObject& object, bool autoplay);
    void Recalculate(float rpm);

    /// Every unfit field and layer adds an error naming the file; a text that does not read
    /// gives no layers.
    static CarEngineSoundsAsset Read(std::string_view text, const std::string& file, std::vector<std::string>& errors);
    /// The built-in set at a resource path ("Audio/EngineSounds/V8A"), errors logged; none when
    /// the resource is missing.
    static std::shared_ptr<CarEngineSoundsAsset> LoadBuiltIn(const std::string& resourcePath);
};

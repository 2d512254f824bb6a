/** @file car_engine_sound.cpp A layer's pitch and volume by rpm, and reading an engine's sound set. */
#include "audio/car_engine_sound.h"

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/json_field_reader.h"
#include "core/resources_manager.h"
#include "engine/asset.h"
#include "engine/game_object.h"

// Plays an engine as a set of looped recordings whose volume and pitch follow one rpm value. Read
// builds the layers from JSON and marks unfit ones silent, Init then gives each layer its source
// and clip, and Recalculate drives them all. Init has to come first: until it stores the source
// handle, the playback commands, Load and Update find no source and return without effect.
void CarEngineSound::Init(engine::AudioSource* source, bool autoPlay) {
    if (!source) {
        Console::Warning("AudioSource not initialized!", ConsoleChannelType::Default);
        return;
    }
    Source = source->GetHandle<engine::AudioSource>();
    Load();
    source->mute = false;
    source->volume = 0;
    source->loop = true;
    if (autoPlay) source->Play();
}

void CarEngineSound::Load() {
    engine::AudioSource* source = Source.Get();
    if (!source) return;
    // A refused name returns before the clip is assigned, so the source keeps whatever clip it
    // had.
    if (!ResourcesManager::detail::SafePath("Sounds/{0}", {soundName})) {
        Console::Warning("[CarEngineSound] clip name '" + soundName + "' refused");
        return;
    }
    source->clip = ResourcesManager::LoadCache<engine::AudioClip>("Sounds/{0}", {soundName});
}

void CarEngineSound::Play() {
    if (engine::AudioSource* source = Source.Get()) source->Play();
}
void CarEngineSound::Pause() {
    if (engine::AudioSource* source = Source.Get()) source->Pause();
}
void CarEngineSound::UnPause() {
    if (engine::AudioSource* source = Source.Get()) source->UnPause();
}
void CarEngineSound::Stop() {
    if (engine::AudioSource* source = Source.Get()) source->Stop();
}

void CarEngineSound::Update(float rpm) {
    engine::AudioSource* source = Source.Get();
    if (!source) return;
    // This test stands before the divisions because a layer Read marked silent may have an empty
    // rpm range or a natural rpm of 0.
    if (silent) {
        source->volume = 0;
        return;
    }
    // With a range of 2000 to 6000 and a natural rpm of 4000, an rpm of 3000 reads the curve at
    // 0.25 and plays at pitch 0.75. The place is not clamped here, so an rpm outside the range
    // asks the curve for a point below 0 or above 1.
    source->volume = volumeByRPM.Evaluate((rpm - minimumRPM) / (maximumRPM - minimumRPM));
    source->pitch = rpm / naturalRPM;
}

void CarEngineSoundsAsset::Init(engine::GameObject& object, bool autoplay) {
    for (CarEngineSound& sound : sounds) sound.Init(&object.AddComponent<engine::AudioSource>(), autoplay);
}

void CarEngineSoundsAsset::Recalculate(float rpm) {
    for (CarEngineSound& sound : sounds) sound.Update(rpm);
}

CarEngineSoundsAsset CarEngineSoundsAsset::Read(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
    CarEngineSoundsAsset asset;
    JsonFieldReader reader("[CarEngineSoundsAsset] " + file, errors, 1e6);
    // Parsing with exceptions off turns malformed text into a discarded value, which is not an
    // object, so the next check covers both bad syntax and a wrong root.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        errors.push_back("[CarEngineSoundsAsset] " + file + ": not a JSON object; no layers");
        return asset;
    }
    const nlohmann::json* layers = reader.Array(document, "", "sounds");
    if (!layers) return asset;
    for (std::size_t i = 0; i < layers->size(); ++i) {
        const nlohmann::json& layer = (*layers)[i];
        const std::string at = "sounds[" + std::to_string(i) + "].";
        CarEngineSound sound;
        if (!layer.is_object()) {
            // The silent entry is still added, which keeps indexes in the set equal to those in
            // the file and in the error texts.
            reader.Fail(at, layer, "not an object: a silent layer");
            sound.silent = true;
            asset.sounds.push_back(std::move(sound));
            continue;
        }
        reader.String(layer, at, "soundName", sound.soundName);
        reader.Float(layer, at, "minimumRPM", sound.minimumRPM);
        reader.Float(layer, at, "naturalRPM", sound.naturalRPM);
        reader.Float(layer, at, "maximumRPM", sound.maximumRPM);
        reader.Curve(layer, at, "volumeByRPM", sound.volumeByRPM, JsonFieldReader::Keyless::Empty);
        // Below one rpm the pitch would run off every scale.
        if (!(sound.naturalRPM >= 1)) {
            reader.Fail(at + "naturalRPM", layer.value("naturalRPM", nlohmann::json()), "below 1: a silent layer");
            sound.silent = true;
        }
        // Equal ends are refused too, since Update divides by their difference. The negated
        // comparison also catches NaN.
        if (!(sound.maximumRPM > sound.minimumRPM)) {
            reader.Fail(at + "maximumRPM", layer.value("maximumRPM", nlohmann::json()), "not above minimumRPM: a silent layer");
            sound.silent = true;
        }
        asset.sounds.push_back(std::move(sound));
    }
    return asset;
}

// Null means only that the text resource was not found; text with errors still gives a set,
// possibly with no layers.
std::shared_ptr<CarEngineSoundsAsset> CarEngineSoundsAsset::LoadBuiltIn(const std::string& resourcePath) {
    auto text = ResourcesManager::Load<engine::TextAsset>(resourcePath);
    if (!text) return nullptr;
    std::vector<std::string> errors;
    auto asset = std::make_shared<CarEngineSoundsAsset>(Read(text->text, resourcePath, errors));
    for (const auto& error : errors) Console::Error(error);
    return asset;
}

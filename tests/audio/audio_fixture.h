/** @file audio_fixture.h An audio controller with user settings, clips registered by name, and the sound log recorded. */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "common/globals_fixture.h"
#include "state/game_settings.h"

namespace testing_support {

class AudioTest : public GlobalsTest {
protected:
    AudioTest() {
        GlobalData::GameSettings = std::make_shared<GameSettings>();
        audio = &engine().CreateObject("Audio").AddComponent<AudioController>();
        engine().audio().SetLogSink([this](const std::string& line) {
            log.push_back(line);
            AudioController::LogLine(line);
        });
    }

    /// Clips of the names under "Sounds/", each of the length.
    void Clips(std::initializer_list<const char*> names, float length = 0) {
        for (const char* name : names) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = name;
            clip->file = std::string("Sounds/") + name + ".wav";
            clip->length = length;
            engine().resources().Register(std::string("Sounds/") + name, clip);
        }
    }
    engine::AudioMixer& mixer() { return engine().audio(); }
    /// Long enough for an asynchronous load to come back.
    void Settle() { Frames(10, 0.05f); }
    const engine::AudioMixer::Voice* VoiceOf(const engine::AudioSource* source) {
        return source ? mixer().Find(source->voice()) : nullptr;
    }
    int Voices(const std::string& clip) {
        int n = 0;
        for (const auto& v : mixer().voices()) n += engine::AudioMixer::ClipLabel(v.clip.get()) == clip;
        return n;
    }
    /// The recorded log lines that contain the text.
    int LogCount(const std::string& part) const {
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos;
        return n;
    }

    AudioController* audio;
    /// The mixer's lines (the controller's own, state and "stop all", go to the in-game log only).
    std::vector<std::string> log;
};

}  // namespace testing_support
